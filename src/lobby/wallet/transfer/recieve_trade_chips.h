// The banner "RecieveTradeChips", which tells the player of chips another player has sent. The notices wait
// in `RecieveTradeChipsUtil` and are shown one at a time, each until the player taps it.
#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace hall {

class Label;
class PositionTween;

class RecieveTradeChipsWindow : public BaseWindow {
 public:
  static constexpr char kKey[] = "RecieveTradeChips";
  static void Describe(Type<RecieveTradeChipsWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void ShowPopWindow();
  void OnTapBanner();

 private:
  Ref<Object> img_;
  Ref<Label> noticeLable_;
  Ref<PositionTween> tp_;
  bool ishowing_ = false;
};

}  // namespace hall
