// The classic machine: five reels, thirty lines, in its themes, and the lion and dragon machines, whose
// scene is built around this same window. What the themes change is in their table (`classic_themes.cpp`);
// the window adds the charm theme's frame effects, the five-reel option of the dragon machine and the free
// games of the lion machine.
#pragma once

#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "games/slots/common/machine/slot_win_show.h"

namespace hall {

class UITextureTab;
class FlickerSprite;
class SlotoGuess;

class SlotsLineAndEffect : public SlotWinShow {
 public:
  static void Describe(Type<SlotsLineAndEffect>& type);

 protected:
  void OnLinesShown() override;

 private:
  void ShowFlower(int multiplier);
};

class SlotoWindow : public SlotMachineWindow {
 public:
  static constexpr char kKey[] = "SlotoGame";
  static constexpr char kLionDragonKey[] = "Sloto13Game";
  static constexpr int kCharmFrameEffect = 1077;

  Ref<Object> JSUIFXParent1, JSUIFXParent2;
  Ref<UITextureTab> choiceFiveZhou;
  Ref<Object> flowerBadge;
  Ref<Label> flowerNum;
  Ref<Object> totalBetMax, linesBox;
  Ref<SlotoGuess> slotGuess;

  void enterSlotoGame(const pb::EnterSlotoRes* res) override;
  void ReadyforNext(bool isAuto) override;
  void SetButtonEnable() override;
  void GetGuessResult(const pb::SASlotoGuess* res) override;
  void CheckGameState() override;
  void ChoiceFiveZhouOnClick();

  static void Describe(Type<SlotoWindow>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void DressMachine() override;
  void AddMediator() override;

 private:
  void WLZBInitial();

  Ref<Object> charmFx1_, charmFx2_;
};

class SlotoMediator : public SlotMediatorOf<SlotoWindow> {
 public:
  static constexpr char NAME[] = "SlotoMediator";
  explicit SlotoMediator(SlotoWindow& window);
};

// The rows of the classic machine's themes and of the lion and dragon machines.
void RegisterClassicMachines();

}  // namespace hall
