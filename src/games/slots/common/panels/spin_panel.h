// The two controls of every machine's bar. `SlotoSpinBtn` is the spin panel: the spin button (a long press
// opens the list of auto-spin counts), the auto-stop button while auto spins run and the free-spin button
// while free spins run, with their counters. `SlotoBetSelect` steps through the room's bets per line and
// shows the total bet. Neither talks to the server: they post notifications that the machine's mediator
// hands to its window.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

class SlotoSpinBtn : public Component {
 public:
  static constexpr float AsPressTime = 0.6f;
  static constexpr float kListOpenY = -84, kListClosedY = -580, kListX = 482, kListOpenLine = -100;

  Ref<Button> SpinBtn;
  Ref<Sprite> SpinSprite;
  Ref<Label> ExplainLabel;
  Ref<Button> AutoStopButton;
  Ref<Sprite> AutoStopSprite;
  Ref<Label> autoButtonLabel;
  std::array<Ref<Object>, 5> autoButtons;  // each named by the count it starts
  Ref<Object> CloseBtn;
  Ref<Object> autoPostion;
  Ref<Button> FreeButton;
  Ref<Sprite> FreeSprite;
  Ref<Label> freeBtnLabel;
  float _lastPress = 0;
  bool isSpinPress = false;
  bool isShowing = false;
  Ref<Object> spinBox;

  void SetSpinShow(bool isRefreshResult);
  void SetSpinModel();
  void SetSpinEnable(bool isEnable);
  void HideList();
  bool ListOpen() const;
  void dispose();

  // The handlers, as taps reach them.
  void SpinHandler();
  void AutoStopHandler();
  void CloseAutoList();
  void AutoSettingHandler(Object& button);
  void PressHandler(bool pressed);

  static void Describe(Type<SlotoSpinBtn>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowList();
  void SetPicture(Sprite* sprite, const std::string& name) const;
};

class SlotoBetSelect : public Component {
 public:
  Ref<Object> addBtn, subBtn, maxBtn;
  Ref<Sprite> panelSprite;
  Ref<Label> totalBetCount;
  int64_t betCount = 0;
  int currentIndex = 0;

  int64_t BetCount() const { return betCount; }
  void setBet(int64_t bet);
  void SetEnable(bool enabled);
  void Add();
  void Sub();
  void Max();
  // Redraws the total for the lines now played.
  void refreashUI();
  // Writes the total alone, 0 while the room has offered no bets.
  void ShowTotal();

  static void Describe(Type<SlotoBetSelect>& type);

 protected:
  void OnCreate() override;

 private:
  void PlayBetSound() const;
};

}  // namespace hall
