// The five-elements machine's screen: five reel columns of its own, nine lines of table B beside their
// number boxes, a wild 9 that never completes an element's line, and the elements bonus when three
// elements or more land anywhere. The spin loop is the slot engine's; what differs is that the stake leaves
// the chips at the press, that the columns reveal the result one after the other, that the window judges
// and shows the lines itself, and that the bonus (the server's when it sent one, else one the window builds)
// ends the spin.
#pragma once

#include <string>
#include <vector>

#include "games/slots/common/columns/column_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "games/slots/common/rules/edge_runs.h"

namespace hall {

class FiveElementsPanel;

class FszWindow : public ColumnMachineWindow {
 public:
  static constexpr char kKey[] = "FszWindow";
  static constexpr char kRoomType[] = "SLOTO_FSZ";
  static constexpr char kBundle[] = "slotsres";
  static constexpr char kCellFrame[] = "FSZRes/prefab/ziKuang";
  static constexpr float kColumnGap = 0.3f, kLineSeconds = 0.8f, kBonusOpens = 1, kStakeRoll = 0.3f;

  Ref<FiveElementsPanel> fePanel;

  void enterSlotoGame(const pb::EnterSlotoRes* res) override;
  void SpinClick() override;
  void spinRes(const pb::SlotoSpinRes* res) override;
  void ReadyforNext(bool isAuto) override;
  void UpdateUserData(const pb::CGameShortDataRes* res) override;
  void ResetState() override;
  void QuitRoomReq() override;

  void ApplyResult();
  void RollingFinish() override;
  void LineJudge();
  void FiveElementsJudge();
  void ShowLine(bool iFirst);
  void EnterCompare();
  void JoinInFiveElementsGame();
  void FiveElementHandler();
  void ExitComparePanelHandler();
  void SetRandomSymbolToReel();

  // What journeys and tests read besides the lines: the bonuses played.
  int BonusesPlayed() const { return bonuses_; }

  static void Describe(Type<FszWindow>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void AddMediator() override;

 private:
  void ShowChips();
  void EnterBonus();
  void StopShow();

  int bonuses_ = 0;
  bool bonusDue_ = false;      // the bonus's entry has come for this spin
  bool bonusStarted_ = false;  // and it is played, once a spin
};

class FszMediator : public SlotMediatorOf<FszWindow> {
 public:
  static constexpr char NAME[] = "FszMediator";
  explicit FszMediator(FszWindow& window);
};

void RegisterFszMachine();

}  // namespace hall
