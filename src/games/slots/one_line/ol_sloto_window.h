// The one-line machine: three reels, one line across the middle row. The server says what the row won;
// the client lays that row on the reels, fills the rows above and below at random, rolls the win, lets the
// middle row flicker and hands over to the big and mega win pop-ups. The window has a help page in place of
// the pay-table pager and no seats.
#pragma once

#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "games/slots/common/machine/slot_win_show.h"

namespace hall {

class OLSlotsLineAndEffect : public SlotWinShow {
 public:
  Ref<Object> winFx;  // shown while the number rolls

  void judgeSlotoReal() override;
  void ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin) override;
  void ShowAllWinLines() override;
  void CloseBigMegaWin() override;
  void ClearAllState() override;
  void Dispose() override;
  void showOLWinLine();
  void CloseOlWinLine();

  static void Describe(Type<OLSlotsLineAndEffect>& type);

 protected:
  void OnCreate() override;

 private:
  void RollWin(int64_t win);
  void HideWin();
};

class OLSlotoWindow : public SlotMachineWindow {
 public:
  static constexpr char kKey[] = "OLSlotoGame";
  static constexpr float kHelpSlide = 0.2f;
  static constexpr float kHelpHiddenY = -774;

  Ref<Sprite> img_help, img_mask;
  Ref<Object> helpUI, btn_CloseHelpUI;

  void OpenHelp();
  void CloseHelp();
  void RefreshLanguage();
  void UpdateOtherPlayersSpinInfo(const pb::SlotoSpinRes& res) override {}

  static void Describe(Type<OLSlotoWindow>& type);

 protected:
  void DressMachine() override;
  void AddMediator() override;
  bool FillsSeats() const override { return false; }
  int RequestLines() const override { return 1; }
  bool SendsOption() const override { return false; }

 private:
  void LoadHelpPage();
};

class OlSlotoMediator : public SlotMediatorOf<OLSlotoWindow> {
 public:
  static constexpr char NAME[] = "OlSlotoMediator";
  explicit OlSlotoMediator(OLSlotoWindow& window);
};

void RegisterOneLineMachine();

}  // namespace hall
