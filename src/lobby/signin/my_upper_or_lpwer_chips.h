// The server's notice that the player's score has been raised or lowered: the amount, which is the open
// parameter, rises and fades, and the popup closes itself.
#pragma once

#include <cstdint>

#include "ui/windows/base_window.h"

namespace hall {

class AlphaTween;
class Label;
class PositionTween;

class MyUpperOrLpwerChips : public BaseWindow {
 public:
  static constexpr char kKey[] = "MyUpperOrLpwerChips";

  static void Describe(Type<MyUpperOrLpwerChips>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

 private:
  void playMywinTips(int64_t chips);

  Ref<Label> winNum, titleTxt;
  // Their values and times are the template's.
  Ref<AlphaTween> twAlpha;
  Ref<PositionTween> twPosition;
};

}  // namespace hall
