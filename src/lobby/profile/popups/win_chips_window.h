// "GetChip": flies a gain up the screen, and closes itself. Its open parameter is a `getChips`.
#pragma once

#include "lobby/data/window_params.h"
#include "ui/windows/base_window.h"

namespace hall {

class AlphaTween;
class Label;
class PositionTween;
class Sprite;

class WinChipsWindow : public BaseWindow {
 public:
  static void Describe(Type<WinChipsWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

 protected:
  // The veil under the gain fades as its box does, and goes with it.
  void OnLateUpdate() override;

 private:
  void playMywinTips();
  void ShowAmounts();
  void Fly();

  Ref<Label> winNum, basecount, extracount, VipLabel;
  Ref<AlphaTween> twAlpha;
  Ref<PositionTween> twPosition;
  Ref<Sprite> title;
  Ref<Sprite> baseShow;    // The face with the total alone.
  Ref<Sprite> detailShow;  // The face that also names a VIP's bonus.
  getChips chips;
};

}  // namespace hall
