// The nine-line machine: three reels of three rows, nine lines. Its window is the engine's with its own
// plates; its judge reads the values the reels stopped on, so that a wild under its tall picture still
// counts; a spin that wins free spins lights the lamp ring before the free-spin pop-up opens.
#pragma once

#include <string>

#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "games/slots/common/machine/slot_win_show.h"

namespace hall {

class NLSlotoRollPlate;

class NLSlotsLineAndEffect : public SlotWinShow {
 public:
  static NLSlotsLineAndEffect* Ins();

  Ref<NLSlotoRollPlate> rollPlate;

  void ShowWinProcess(bool jackpot, bool freespin, bool megawin, bool bigwin) override;
  void ShowAllWinLines() override;
  void RollPlateOver() override;
  void ClearAllState() override;
  void UpdateWinInfo() override;
  void GetFreeSpin();
  // The results log, which no flow writes and scripts may: one line of the stored spin and the judge's
  // records, appended to "SlotoRes.txt"; and the winning lines' cells, in the log.
  std::string ResultLine() const;
  void writeNLRES();
  void PrintResult() const;
  // The lines the judge found.
  int LinesWon() const { return static_cast<int>(bingoList.size()); }

  static void Describe(Type<NLSlotsLineAndEffect>& type);

 protected:
  void OnCreate() override;
  slots::Grid StoppedGrid() const override;
};

class NLSlotoWindow : public SlotMachineWindow {
 public:
  static constexpr char kKey[] = "NLSlotoGame";

  static void Describe(Type<NLSlotoWindow>& type);

 protected:
  void DressMachine() override;
  void AddMediator() override;
  bool SendsOption() const override { return false; }
};

class NlSlotoMediator : public SlotMediatorOf<NLSlotoWindow> {
 public:
  static constexpr char NAME[] = "NlSlotoMediator";
  explicit NlSlotoMediator(NLSlotoWindow& window);
};

// The machine's row.
void RegisterNineLineMachine();

}  // namespace hall
