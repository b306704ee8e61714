// The trend window of a table where two hands meet (red-black, dragon-tiger): the counters, the bead road of
// the whole record, the newest twenty results with the share of each hand, the record list (hand types, or
// results), the big road and its three derived roads, and what the three would show next for either hand.
// It draws the server's record, and again each time the record changes while it is open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/cards/common/banker/rules/roads.h"
#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class SAGetHHDZCompleteTrend;
}

class Label;
class ProgressBar;
class Sprite;
class TrendRecordItem;

// A cell of a road: its icon, and on the big road of a table with ties the tie mark with the count.
class RoadCell : public Component {
 public:
  Ref<Sprite> poinIcon, tieSign;
  Ref<Label> tieNums;

  // The mark on the big road or on a derived road, its picture named from `prefix` and its code.
  void SetBig(const banker::roads::Mark& mark, const std::string& prefix, bool ties);
  void SetDerived(const banker::roads::Mark& mark, const std::string& prefix);

  static void Describe(Type<RoadCell>& type);
};

struct DuelTrendSetup {
  const char* key;              // the window's key
  bool ties = false;            // the record has ties, counted on the big road's marks
  const char* images;           // where the roads' and the preview's pictures lie, before their names
  int firstCount, secondCount;  // the counters' texts, {0} the number
  // The record list: the grounds of a hand type's item by the hand that won, or (ties) the results.
  const char* firstGround = "";
  const char* secondGround = "";
};

class DuelTrendWindow : public BaseWindow {
 public:
  static constexpr int kBeads = 60, kNewest = 20;

  Ref<Object> btn_close;
  std::vector<Ref<Sprite>> colorTrandItemList20, colorTrandItemListAll;
  std::vector<Ref<TrendRecordItem>> TrandCardTypeList;
  Ref<ProgressBar> hongWinPercent;
  Ref<Label> txt_heiPercent, txt_hongPercent, txt_BlackWinNum, txt_RedWinNum;
  // The roads' parents, and the cell they are made of.
  Ref<Object> parent_point, parent_bigeye, parent_smallRoad, parent_cock, pointprefab;
  std::array<Ref<Sprite>, 3> nextHeiImg, nextHongImg;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void OnCloseHandle();
  void UpdateCardRoadInfo();
  void OnLanguageChanged() override { UpdateCardRoadInfo(); }

  static void Describe(Type<DuelTrendWindow>& type);

 protected:
  explicit DuelTrendWindow(const DuelTrendSetup& setup) : setup_(setup) {}

  virtual const pb::SAGetHHDZCompleteTrend& Record() const = 0;
  // The picture of a result in the bead road and in the newest twenty.
  virtual std::string BeadPicture(int code) const = 0;
  virtual std::string StripPicture(int code) const = 0;

 private:
  void CaculateResult(const std::vector<int>& results);
  void refreshAll(const std::vector<int>& results);
  void refresh20(const std::vector<int>& results);
  void refreshCardType(const std::vector<int>& results, const std::vector<int>& types);
  void simulateNext(const std::vector<int>& results);
  void Draw(std::vector<RoadCell*>& cells, Object* parent, const banker::roads::Road& road, bool big,
            const char* name);

  const DuelTrendSetup& setup_;
  std::vector<RoadCell*> bigpointlist, bigeyelist, smalllist, cocklist;
};

}  // namespace hall
