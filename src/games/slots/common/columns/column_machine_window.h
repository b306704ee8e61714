// The window of a machine whose reels are `SlotLinePanel` columns that lay a result one after another and
// whose last column reports the reels' end (Shz and the five elements): its columns and line display, the
// choice panel after a win, and the steps of a spin they share. The stake leaves the shown chips at the
// press, and the spin request carries no five-reel option.
#pragma once

#include <vector>

#include "games/slots/common/machine/slot_machine_window.h"
#include "ui/labels/number_change.h"

namespace hall {

class ColumnLines;
class SlotLinePanel;

class ColumnMachineWindow : public SlotMachineWindow {
 public:
  Ref<ColumnLines> lineShow;  // the columns, the lines' badges and pictures, and the runs of the last spin
  Ref<Object> closeEffectLine, choicePanel;
  Ref<UINumberChange> choiceWinTxt;
  bool iAllowFinish = false;  // a result has come, for the reels' end to judge

  SlotLinePanel* Column(int column) const;
  void HideAllLine();
  void HideAllSlotEffect();
  // The player's stop: every column comes to rest at once and the result is judged.
  void StopRolling();
  // The reels' end, from the last column or a stop: the result is judged and shown.
  virtual void RollingFinish() = 0;

  // For journeys: how many times the lines were judged, and the lines won.
  int Judged() const { return judged_; }
  int LinesWon() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool SendsOption() const override { return false; }
  void StopReels() override { StopRolling(); }

  const std::vector<Ref<SlotLinePanel>>& Columns() const;
  // Lays the result on the columns, each `stagger` seconds after the one on its left.
  void LayResult(float stagger);

  int judged_ = 0;
};

}  // namespace hall
