// The Shz machine's screen: nine lines over five reel columns that it draws itself, the choice after a plain
// win between collecting and the dice double-up, the marquee bonus its chances open, the series of free
// rolls that two dragons announce, and the all-same panel. The spin loop is the slot engine's; what differs
// is that the reels are `SlotLinePanel` columns whose last one reports their end, that the stake leaves the
// shown chips at the press, and that the decision after a spin (`EnterCompare`) comes once the line display
// has had a second for each winning line.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/widgets/label.h"
#include "games/slots/common/columns/column_machine_window.h"
#include "games/slots/common/machine/slot_mediator.h"
#include "ui/labels/number_change.h"

namespace hall {

class ClipPlayer;
class ShzComparePanel;
class ShzFreeRollAnimCtrl;
class ShzMarySlotPanel;
class ShzQuanTongPanel;
class ShzSingleFreeEnd;
class ShzWindow : public ColumnMachineWindow {
 public:
  static constexpr char kKey[] = "SHZWindow";
  static constexpr int kLines = 9;
  static constexpr float kStakeRoll = 0.3f, kLabelRoll = 0.3f, kColumnStagger = 0.3f;

  Ref<Object> shouFenBtn, biBeiBtn;
  Ref<Object> normalPanel;
  // The series' total's captions: of the whole series, and of the rolls played since it was met in its
  // middle.
  Ref<Object> freeAllEndCaption, freeAllEndSinceCaption;
  Ref<ClipPlayer> freeDragonAnimOne, freeDragonAnimTwo, maryJoinInAnim;
  Ref<ShzMarySlotPanel> marySlotPanel;
  Ref<ShzComparePanel> comparePanel;
  std::vector<Ref<ShzFreeRollAnimCtrl>> freeRollAnimList;  // the awards of 6, 10, 14, 18, 22 and 30 rolls
  Ref<ShzFreeRollAnimCtrl> freeRollAnimAny;                // and of any other number
  std::map<int, Ref<ShzFreeRollAnimCtrl>> freeRollAnims;
  Ref<Label> curFreeRoundTip, freeAllEndTip, commonWinTip;
  Ref<ShzSingleFreeEnd> freeSingleEndTip;
  Ref<ShzQuanTongPanel> quantongPanel;

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void enterSlotoGame(const pb::EnterSlotoRes* res) override;
  void SpinClick() override;
  void spinRes(const pb::SlotoSpinRes* res) override;
  void SpinStop() override;
  void ReadyforNext(bool isAuto) override;
  void ResetState() override;
  void QuitRoomReq() override;

  void ApplyResult();
  void PlaySpin();
  void RollingFinish() override;
  void LoopPlayLineAnim(bool iFirst);
  void EnterCompare();
  void ShouFen();
  void BiBei();
  void MaryAnimComplete();
  void ExitComparePanelHandler();
  void EnterFreeRoll(bool iAuto);
  void FreeDragonAnimComplete(const std::string& animation);

  // For journeys: what the screen shows besides the lines.
  bool ChoiceShown() const;
  bool InBonus() const;
  std::string RoundTip() const;
  int AllSameShown() const { return allSameShown_; }

  static void Describe(Type<ShzWindow>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void AddMediator() override;

 private:
  void ShowChips();
  void ShowTip(Label* label, int levelsUp, bool on);
  void ShowCommonWin(int64_t win);
  void HideTips();
  void After(const char* name, float seconds, std::function<void()> action);
  void FreeSeriesSummary();
  void SummaryTip();
  void DragonsAtRest();
  int64_t Win() const;

  int64_t enteredMaryWin_ = 0;
  int allSameShown_ = -1;
};

class ShzMediator : public SlotMediatorOf<ShzWindow> {
 public:
  static constexpr char NAME[] = "ShzMediator";
  explicit ShzMediator(ShzWindow& window);
};

void RegisterShzMachine();

}  // namespace hall
