// A pop-up that explains a game from its tables: each page is a button, a mark and a recycling list, whose
// part "More", where it has one, shows while the list holds more than is in sight. A game says what the pages
// hold. The parameter of `Show` is the page to open.
#pragma once

#include <vector>

#include "resources/tables/rows.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/windows/base_window.h"

namespace hall {

class Label;
class Sprite;

// On the cell of a page's list.
class HelpItem : public Component {
 public:
  virtual void SetItemInfo(LoopItemData& data) = 0;
};

// "x{0}": what a fish pays, as a multiple of the shot's price.
inline constexpr int kMultipleText = 60001;

// A fish row's cell: its icon and what it pays.
class FishHelpItem : public HelpItem {
 public:
  using Data = LoopItem<rows::FishRow>;

  void SetItemInfo(LoopItemData& data) override;

  static void Describe(Type<FishHelpItem>& type);

 private:
  Ref<Sprite> icon_;
  Ref<Label> multiple_;
};

class FishingHelpWindow : public BaseWindow {
 public:
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  // Does nothing for the page that is shown, or for one that there is not.
  void ShowPage(int page);

  static void Describe(Type<FishingHelpWindow>& type);

 protected:
  // The records of each page.
  virtual std::vector<LoopItems> InitScrollData() const = 0;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::vector<Ref<Object>> buttons_, marks_, pages_;
  std::vector<LoopItems> records_;
  int curTog_ = -1;
};

}  // namespace hall
