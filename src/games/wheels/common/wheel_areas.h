// The betting areas of a wheel table, each by its id: the mark and label of the player's own bet, the label
// of every player's total, the multiple, the icon, and the buttons that take a bet, in the two panels that
// hold them. What the labels show is kept here in thousandths and never read back from the labels. The table
// template binds the widgets (`areas.myBetTxtArr[]`); a list may be shorter than the areas, or empty.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/wheels/common/wheel_types.h"

namespace hall {

class WheelAreas {
 public:
  std::vector<Ref<Sprite>> myBetAreaBgArr;
  std::vector<Ref<Label>> myBetTxtArr, totalAreaNumTxtArr, totalAreaMulTxtArr;
  std::vector<Ref<Sprite>> totalAreaBgArr;
  std::vector<Ref<Object>> betAreaBtnArr;
  Ref<Object> myBetPanel, tablePanel;

  // Starts empty for `count` areas; a tap on an area's button calls `tapped` with the id of its name.
  void Open(Component& owner, int count, std::function<void(int)> tapped);
  int count() const { return static_cast<int>(own_.size()); }
  bool IsArea(int area) const { return area >= 0 && area < count(); }

  // The own bet's label, with its mark while there is a bet.
  void ShowOwn(int area, int64_t amount);
  void ShowOwn(const std::map<int, int64_t>& bets);
  int64_t Own(int area) const { return IsArea(area) ? own_[static_cast<size_t>(area)] : 0; }
  int64_t OwnSum() const;
  // Whether the whole chips shown changed.
  bool ShowTotal(int area, int64_t amount);
  int64_t Total(int area) const { return IsArea(area) ? total_[static_cast<size_t>(area)] : 0; }
  void ShowMultiples(const AreaAmounts& multiples);
  // Everything of every area in one colour; the areas' five parts white again.
  void Colour(const Color& color);
  // The areas given white again, each with its mark shown.
  void Light(const std::vector<int>& areas);
  // The labels of the own bets and of the totals in their colours.
  void TintLabels(const Color& own, const Color& total);
  void ShowMarks(bool shown);
  void ShowIcons(bool shown);
  void SetIcon(int area, std::shared_ptr<const Picture> picture);
  void ShowMark(int area, bool shown);

  // The label of an area's own bet, or of its total, swells and shrinks four times; `even` at an even pace.
  void PulseOwn(Component& owner, int area);
  void PulseTotal(Component& owner, int area, bool even);

  // The labels, for what blinks or flies from them; null for an area without one.
  Label* OwnLabel(int area) const;
  Label* TotalLabel(int area) const;

  void ShowBets(bool shown);
  void ShowTable(bool shown);

  static void Describe(Type<WheelAreas>& type);

 private:
  std::vector<int64_t> own_, total_;
};

}  // namespace hall
