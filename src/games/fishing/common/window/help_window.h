// A pop-up that explains a game from its tables: each page is a button, a mark and a recycling list. A game
// says what the pages hold. The parameter of `Show` is the page to open.
#pragma once

#include <vector>

#include "ui/lists/loop_scroll_view.h"
#include "ui/windows/base_window.h"

namespace hall {

// On the cell of a page's list.
class HelpItem : public Component {
 public:
  virtual void SetItemInfo(LoopItemData& data) = 0;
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

 private:
  std::vector<Ref<Object>> buttons_, marks_, pages_;
  std::vector<LoopItems> records_;
  int curTog_ = -1;
};

}  // namespace hall
