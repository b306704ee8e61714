/*
 * Takes a spin from the press to the next one. SpinClick sends the stake, spinRes stores the
 * answer and lays it on the reels, RollingFinish judges it, and EnterCompare chooses what follows:
 * the next auto spin, the choice to collect or double, the marquee, free rolls or idle controls.
 * SlotUtil holds the counts and the spin state that these steps and the marquee panel share.
 * Waiting is done by named delayed calls, and ResetState drops them all to start afresh from the
 * server's figures.
 */
#include "games/slots/shz/shz_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/parts.h"
#include "games/slots/common/columns/column_lines.h"
#include "games/slots/common/columns/shz_game_loader.h"
#include "games/slots/common/columns/slot_line_panel.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/rules/edge_runs.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/shz/shz_compare.h"
#include "games/slots/shz/shz_mary.h"
#include "games/slots/shz/shz_panels.h"
#include "games/slots/shz/shz_proxy.h"
#include "games/slots/shz/shz_rules.h"
#include "lobby/data/account_util.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

using namespace SlotNoti;

constexpr char kRoomMusic[] = "shz_room";
constexpr char kFreeMusic[] = "shz_free_bg";
constexpr const char* kCoinDrops[] = {"shz_coindrop_L", "shz_coindrop_m", "shz_coindrop_s"};
constexpr char kFrameBundle[] = "shzslotsres", kFramePath[] = "prefab/ziKuang";
// Names of the delayed calls. After replaces a waiting call of the same name, while calls of
// different names run side by side; a press on spin or on the double-up cancels kReady.
constexpr char kReady[] = "Ready", kStep[] = "Step", kAllSame[] = "AllSame", kRound[] = "Round";
constexpr float kAutoNextWithWin = 1, kAutoNext = 0.5f, kControlsBack = 2.2f, kBonusEntry = 0.5f;
constexpr float kNothingToShow = 0.2f, kAllSameShown = 3.3f, kRoundTip = 2, kSummaryShown = 1.5f;
constexpr std::array<int, 6> kAwards = slots::kShzFreeRollAwards;

// Fifteen symbols of 1 to 10, and counts that are no less than none.
bool Showable(const pb::SlotoSpinRes& res) {
  if (res.result_size() != 15) return false;
  if (!std::ranges::all_of(res.result(), [](int symbol) { return symbol >= 1 && symbol <= slots::kShzWild; }))
    return false;
  return res.itotalfreespin() >= 0 && res.imarytime() >= 0 && res.ishztotalfreecount() >= 0;
}

}  // namespace

// Creation

void ShzWindow::OnCreate() {
  ColumnMachineWindow::OnCreate();
  SlotUtil::Ins().verticalCount = 5;
  // Hiding the double-up makes InBonus false again, without which neither SpinClick nor
  // ReadyforNext would do anything.
  ShzGameLoader::OnExitComparePanel([this] {
    if (comparePanel) comparePanel->object().SetActive(false);
    ShowPart(normalPanel, true);
  });
  if (lineShow) {
    lineShow->Setup(slots::NineLinesA(), slots::ShzEdges());
    lineShow->normalPanel = normalPanel;
    lineShow->frameBundle = kFrameBundle;
    lineShow->framePath = kFramePath;
    lineShow->greysOthers = true;
    for (SlotLinePanel* panel : Columns()) {
      if (panel) panel->SetSymbolRandom();
    }
  }
  OnTap(*this, shouFenBtn, [this] { ShouFen(); });
  OnTap(*this, biBeiBtn, [this] { BiBei(); });
  if (maryJoinInAnim) maryJoinInAnim->onFinish.Add(*this, [this](const std::string&) { MaryAnimComplete(); });
  // The clip's name is passed on because this dragon also plays its idle clip, whose end must not
  // start the free rolls.
  if (freeDragonAnimTwo)
    freeDragonAnimTwo->onFinish.Add(*this, [this](const std::string& name) { FreeDragonAnimComplete(name); });
  // The list must follow the order of kAwards: element 0 is the award for 6 rolls, element 3 the
  // one for 18. Elements beyond the sixth are left out of the map.
  for (size_t at = 0; at < freeRollAnimList.size() && at < kAwards.size(); ++at)
    freeRollAnims[kAwards[at]] = freeRollAnimList[at];
  if (choiceWinTxt)
    choiceWinTxt->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kMostChipsShown, 0);
  HideTips();
  ShowPart(choicePanel, false);
  ShowPart(maryJoinInAnim, false);
  for (const auto& [rolls, award] : freeRollAnims) {
    if (award) award->object().SetActive(false);
  }
  if (freeRollAnimAny) freeRollAnimAny->object().SetActive(false);
  DragonsAtRest();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kRoomMusic);
}

void ShzWindow::OnDestroy() {
  // The callback given in OnCreate holds this window, so it is replaced by an empty one before the
  // window goes.
  ShzGameLoader::OnExitComparePanel({});
  CancelCalls();
  Tween::KillOwnedBy(*this);
  AudioManager::Ins().stop(kRoomMusic);
  AudioManager::Ins().stop(kFreeMusic);
  ColumnMachineWindow::OnDestroy();
}

void ShzWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  SlotMachineWindow::Show(key, openParam, callBack);
  // The panels send through the ShzProxy made last, which also handles the marquee's and the
  // double-up's answers.
  roles().AddProxy<ShzProxy>();
}

void ShzWindow::AddMediator() { roles().AddMediator<ShzMediator>(*this); }

// What the screen shows

void ShzWindow::After(const char* name, float seconds, std::function<void()> action) {
  // Without this a second call of the same name would run as well, and ReadyforNext, for one,
  // could come twice.
  CancelCalls(name);
  CallLater(name, seconds, std::move(action));
}

int64_t ShzWindow::Win() const { return SlotUtil::Ins().Win(); }

void ShzWindow::ShowChips() {
  if (totalMoney) totalMoney->Change(AccountUtil::PlayerChips());
}

// A tip's label sits `levelsUp` levels below the part that comes and goes.
void ShzWindow::ShowTip(Label* label, int levelsUp, bool on) {
  if (!label) return;
  Object* tip = &label->object();
  // Stops at the topmost object if there are fewer levels than asked for.
  for (int up = 0; up < levelsUp && tip->parent(); ++up) tip = tip->parent();
  tip->SetActive(on);
}

void ShzWindow::ShowCommonWin(int64_t win) {
  if (!commonWinTip) return;
  commonWinTip->SetText(BaccaratUtil::FormatRealNums(win));
  ShowTip(commonWinTip.get(), 1, true);
}

// The level counts must match those used for showing: 2 for the round, 3 for the series' total, 1
// for the common win. Another count would switch off a different object and leave the tip on
// screen.
void ShzWindow::HideTips() {
  ShowTip(curFreeRoundTip.get(), 2, false);
  if (freeSingleEndTip) freeSingleEndTip->object().SetActive(false);
  ShowTip(freeAllEndTip.get(), 3, false);
  ShowTip(commonWinTip.get(), 1, false);
  if (quantongPanel) quantongPanel->object().SetActive(false);
}

void ShzWindow::DragonsAtRest() {
  if (freeDragonAnimOne && freeDragonAnimOne->HasClip("idel_2")) freeDragonAnimOne->PlayLoop("idel_2");
  if (freeDragonAnimTwo && freeDragonAnimTwo->HasClip("idel")) freeDragonAnimTwo->PlayLoop("idel");
}

bool ShzWindow::ChoiceShown() const { return choicePanel && choicePanel->activeSelf(); }

// Goes by the panels' own active flags, so whoever ends a bonus has to hide its panel before
// asking for the next spin.
bool ShzWindow::InBonus() const {
  return (comparePanel && comparePanel->object().activeSelf()) ||
         (marySlotPanel && marySlotPanel->object().activeSelf());
}

std::string ShzWindow::RoundTip() const {
  // Asks about the whole hierarchy because ShowTip switches an ancestor; the label's own flag does
  // not change.
  if (!curFreeRoundTip || !curFreeRoundTip->object().activeInHierarchy()) return {};
  return std::string(curFreeRoundTip->text());
}

// Entering

void ShzWindow::enterSlotoGame(const pb::EnterSlotoRes* res) {
  SlotUtil& util = SlotUtil::Ins();
  if (res && res->iresultid() == kResultSuccess) {
    // Negative counts are taken as 0. The figures are stored before the base class handles the
    // reply, so the marquee and free rolls still owed are known by then.
    util.slotMaryTime = std::max(0, res->residuemarycount());
    util.iShzTotalFreeCount = std::max(0, res->ishztotalfreecount());
    enteredMaryWin_ = std::max<int64_t>(0, res->maryallwinnum());
    // A spin that was showing when the connection went is over: its result is the server's.
    const SpinRollingState state = util.CurrentSpinRollingState;
    if (state == SpinRollingState::RollingCanStop || state == SpinRollingState::RollingStop ||
        state == SpinRollingState::RollingResult)
      util.CurrentSpinRollingState = SpinRollingState::Normal;
  }
  SlotMachineWindow::enterSlotoGame(res);
}

// Back to the normal game after an enter reply or a refused spin: a marquee still owed is entered again from
// its win so far, a double-up that waited for its answer asks again, and free rolls left go on.
void ShzWindow::ResetState() {
  SlotUtil& util = SlotUtil::Ins();
  if (comparePanel && comparePanel->object().activeSelf() && comparePanel->Waiting()) {
    // Returns ahead of the clean-up below, which would reset and hide the panel while its bet is
    // still out.
    comparePanel->SendCompareReQ();
    return;
  }
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kRoomMusic);
  CancelCalls();
  Tween::KillOwnedBy(*this);
  // A RollingFinish that still arrives from the broken-off roll returns at once; spinRes sets the
  // flag again with the next result.
  iAllowFinish = false;
  // The layer that keeps taps off the rolling reels goes with the roll.
  ShowPart(closeEffectLine, false);
  if (comparePanel) comparePanel->Reset();
  if (marySlotPanel) marySlotPanel->Reset();
  // This cancels the tip's pending callback; HideTips below takes the tip itself off the screen.
  if (freeSingleEndTip) freeSingleEndTip->Reset();
  for (const auto& [rolls, award] : freeRollAnims) {
    if (award) award->Reset();
  }
  if (freeRollAnimAny) freeRollAnimAny->Reset();
  DragonsAtRest();
  HideTips();
  ShowPart(choicePanel, false);
  if (comparePanel) comparePanel->object().SetActive(false);
  ShowPart(normalPanel, true);
  if (lineShow) {
    lineShow->Reset();
    lineShow->iCloseLineAnim = false;
  }
  for (int column = 0; column < 5; ++column) {
    if (SlotLinePanel* panel = Column(column)) panel->StopRolling();
  }
  ShowChips();
  if (maryJoinInAnim) {
    maryJoinInAnim->Stop();
    maryJoinInAnim->object().SetActive(false);
  }
  // Owed marquee rounds come before anything else. The state is set to RollingResult and the
  // buttons are brought up to date before the panel covers the machine.
  if (util.slotMaryTime >= 1 && marySlotPanel) {
    util.CurrentSpinRollingState = SpinRollingState::RollingResult;
    SetSpinModel();
    updateSpinRollingState();
    ShowPart(normalPanel, false);
    marySlotPanel->object().SetActive(true);
    marySlotPanel->OnEnter(enteredMaryWin_);
    // Used once: a later reset that finds rounds owed must not start from this old win again.
    enteredMaryWin_ = 0;
    return;
  }
  // Has to come before ReadyforNext, which does nothing while the marquee panel is active.
  if (marySlotPanel) marySlotPanel->object().SetActive(false);
  ReadyforNext(util.ifContiniuNext());
}

// The spin

void ShzWindow::SpinClick() {
  SlotUtil& util = SlotUtil::Ins();
  if (util.currentTypeBetList.empty()) return Log::Warn("no bets on offer: the machine does not spin");
  if (InBonus()) return;
  // Drops a ReadyforNext still waiting from the last result, such as the one 2.2 s after a win, so
  // that it cannot act on the new spin.
  CancelCalls(kReady);
  ShowPart(choicePanel, false);
  if (lineShow) lineShow->Stop();
  ShowPart(closeEffectLine, true);
  HideAllLine();
  HideAllSlotEffect();
  HideTips();
  for (const char* sound : kCoinDrops) AudioManager::Ins().stop(sound);
  ShowChips();
  const int64_t stake = TotalBet();
  // The layer over the reels is already up at this point, so a stake that cannot be paid has to
  // take it down again and put the state and the buttons back to normal.
  if (CannotPay(stake)) {
    ShowPart(closeEffectLine, false);
    util.CurrentSpinRollingState = SpinRollingState::Normal;
    SetSpinModel();
    SetButtonEnable();
    if (SpinBtn) SpinBtn->SetSpinShow(false);
    return;
  }
  AudioManager::Ins().play("shz_startRoll");
  chipsBeforeSpin_ = ShownChips();
  CountSpin(false, stake);
  // With no result stored, RollingFinish has nothing to judge until the new answer is in; the
  // previous spin's numbers cannot be judged a second time.
  util.SpinResult.reset();
  allSameShown_ = -1;
  PlaySpin();
  // Set before the request goes out. In this state ReadyforNext does nothing, so no delayed call
  // can start another spin over this one.
  util.CurrentSpinRollingState = SpinRollingState::RollingWaitForServer;
  SetButtonEnable();
  spinReq(true);
}

void ShzWindow::PlaySpin() {
  if (lineShow) lineShow->Stop();
  // Every column is put in its starting position before the first one begins to roll.
  for (int column = 0; column < 5; ++column) {
    if (SlotLinePanel* panel = Column(column)) panel->InitialPosition();
  }
  HideAllLine();
  for (int column = 0; column < 5; ++column) {
    if (SlotLinePanel* panel = Column(column)) panel->Spin();
  }
}

void ShzWindow::spinRes(const pb::SlotoSpinRes* res) {
  // A refused answer changes nothing below: the counts, the stored result and iAllowFinish stay as
  // they were.
  if (!OwnResultToShow(res, Showable)) return;
  SlotUtil& util = SlotUtil::Ins();
  // Allows one judgement of this result; RollingFinish takes the permission away again.
  iAllowFinish = true;
  if (currentWinLabel) {
    currentWinLabel->SetValue(0, UINumberChange::kGrouped);
    currentWinLabel->Change();
  }
  util.SpinResult = std::make_shared<pb::SlotoSpinRes>(*res);
  util.TotalFreeSpin = res->itotalfreespin();
  util.iShzTotalFreeCount = res->ishztotalfreecount();
  util.slotMaryTime = res->imarytime();
  // True just for the roll that ends a series. A free roll that leaves 0 rolls sets it; one that
  // leaves 3, or wins more, does not, and neither does a paid spin.
  util.isExitFree = false;
  if (res->ifreeresult()) {
    util.TallyFreeWin(res->ispinid(), res->stcurrentwin().ilongvalue());
    if (util.TotalFreeSpin == 0) util.isExitFree = true;
  }
  util.SetSpinID(res->ispinid());
  ApplyResult();
  OwnResultLaid(*res);
}

// Column c shows the entries c, c + 5 and c + 10, 0.3 s after the column before it.
void ShzWindow::ApplyResult() { LayResult(kColumnStagger); }

void ShzWindow::SpinStop() {
  AudioManager::Ins().play("shz_stopRoll");
  SlotMachineWindow::SpinStop();
}

// The judge

void ShzWindow::RollingFinish() {
  SlotUtil& util = SlotUtil::Ins();
  // Lets a result through once, so a repeated finish cannot show the win or schedule the next step
  // twice.
  if (!iAllowFinish || !util.SpinResult) return;
  iAllowFinish = false;
  util.CurrentSpinRollingState = SpinRollingState::RollingResult;
  facade().SendNotification(SlotNoti::updateSpinRollingState);
  ShowPart(closeEffectLine, false);
  const auto numbers = ResultNumbers(*util.SpinResult);
  // A negative code means that the fifteen symbols are not all of a kind and the lines decide;
  // from 0 up it names the all-same screen and picks its figure and sound.
  const int code = slots::AllIdentical(numbers);
  ++judged_;
  if (code < 0) {
    if (lineShow) {
      lineShow->LineJudge(numbers);
      lineShow->iCloseLineAnim = false;
    }
    return LoopPlayLineAnim(true);
  }
  // The whole screen wins here, not lines, so the lines of an earlier spin are stopped and
  // cleared.
  if (lineShow) {
    lineShow->Stop();
    lineShow->lineResult.clear();
  }
  for (int column = 0; column < 5; ++column) {
    if (SlotLinePanel* panel = Column(column)) {
      panel->LightUpImg(0, true);
      panel->ShowBoxEffect(kFrameBundle, kFramePath, 0, true);
    }
  }
  allSameShown_ = code;
  if (quantongPanel) {
    quantongPanel->object().SetActive(true);
    quantongPanel->Show(code, Win());
  }
  if (currentWinLabel) currentWinLabel->ChangeTo(Win(), kLabelRoll);
  if (const std::string sound = slots::ShzAllSameSound(code); !sound.empty()) AudioManager::Ins().play(sound);
  // Goes straight to ReadyforNext instead of through EnterCompare, so an all-same win is not
  // offered for doubling.
  After(kAllSame, kAllSameShown, [this] {
    if (quantongPanel) quantongPanel->object().SetActive(false);
    ReadyforNext(SlotUtil::Ins().ifContiniuNext());
  });
}

void ShzWindow::LoopPlayLineAnim(bool iFirst) {
  if (!lineShow) return;
  if (iFirst && Win() > 0)
    AudioManager::Ins().play("shz_showLine" + std::to_string(The<Random>().Range(0, 3)));
  // The first pass alone carries the callback, so EnterCompare decides once per spin.
  // ExitComparePanelHandler passes false to bring the lines back without deciding again.
  std::function<void()> firstPass;
  if (iFirst) {
    firstPass = [this] {
      // A spin that won nothing leaves the box blank.
      if (currentWinLabel)
        Win() <= 0 ? currentWinLabel->Change() : currentWinLabel->ChangeTo(Win(), kLabelRoll);
      EnterCompare();
    };
  }
  lineShow->ShowLine(iFirst, std::move(firstPass));
}

// The decision after a spin

void ShzWindow::EnterCompare() {
  SlotUtil& util = SlotUtil::Ins();
  if (!util.SpinResult) return;
  const pb::SlotoSpinRes& res = *util.SpinResult;
  const int64_t win = Win();
  // Auto play skips the choice: it shows the win and spins on after 1 s, or after 0.5 s without a
  // win. Free rolls left, marquee rounds owed or a series just ended send it to the branches
  // below, which have something to show first.
  if (util.AutoCounts >= 1 && util.TotalFreeSpin == 0 && util.slotMaryTime == 0 && !util.isExitFree) {
    ShowChips();
    if (win > 0) ShowCommonWin(win);
    return After(kReady, win > 0 ? kAutoNextWithWin : kAutoNext,
                 [] { facade().SendNotification(slotsReadyforNext, Value(true)); });
  }
  // The choice is for a win on a paid spin that brought neither free rolls nor marquee rounds.
  if (!res.ifirestjoinfree() && !res.ifreeresult() && win > 0 && util.slotMaryTime < 1) {
    if (choiceWinTxt) choiceWinTxt->Change();
    AudioManager::Ins().play(slots::ShzCoinDrop(res.ibetcount()));
    ShowChips();
    ShowCommonWin(win);
    // The controls return after 2.2 s even if the player chooses nothing. HideTips leaves the
    // choice panel alone; the next spin or either of its buttons closes it.
    After(kReady, kControlsBack, [this] { ReadyforNext(false); });
    ShowPart(choicePanel, true);
    return;
  }
  // The marquee goes ahead of the free rolls. When it ends, ExitComparePanelHandler looks at the
  // free rolls again, so a spin that won both plays both.
  if (util.slotMaryTime >= 1) {
    return After(kStep, kBonusEntry, [this] {
      if (!maryJoinInAnim) return MaryAnimComplete();
      maryJoinInAnim->object().SetActive(true);
      if (maryJoinInAnim->HasClip("animation")) {
        maryJoinInAnim->PlayOnce("animation");
      } else {
        // Without the clip no finish event would come, so the marquee is opened directly.
        MaryAnimComplete();
      }
    });
  }
  if (util.TotalFreeSpin >= 1) return After(kStep, kBonusEntry, [this] { EnterFreeRoll(true); });
  if (util.isExitFree) {
    AudioManager::Ins().stop(kFreeMusic);
    AudioManager::Ins().play(kRoomMusic);
    if (util.CurrentFreeWin > 0) return FreeSeriesSummary();
  }
  // An auto run interrupted by a free series goes on after it. This line is reached when the
  // series won nothing; otherwise SummaryTip makes the same decision.
  const bool goOn = util.isExitFree && util.AutoCounts > 0;
  After(kReady, kNothingToShow, [this, goOn] { ReadyforNext(goOn); });
}

void ShzWindow::ShouFen() {
  const SlotUtil& util = SlotUtil::Ins();
  AudioManager::Ins().play(slots::ShzCoinDrop(util.SpinResult ? util.SpinResult->ibetcount() : 0));
  ShowChips();
  ShowPart(choicePanel, false);
  ShowCommonWin(Win());
  // Replaces the call that EnterCompare left waiting, so the 2.2 s start anew from the press.
  After(kReady, kControlsBack, [this] { ReadyforNext(false); });
}

void ShzWindow::BiBei() {
  if (!comparePanel || Win() <= 0) return;
  // The waiting ReadyforNext would otherwise run while the double-up is open. If it has already
  // run, the controls are back, which is why the state and the buttons are set again below.
  CancelCalls(kReady);
  SlotUtil::Ins().CurrentSpinRollingState = SpinRollingState::RollingResult;
  SetButtonEnable();
  ShowPart(choicePanel, false);
  ShowTip(commonWinTip.get(), 1, false);
  ShowPart(normalPanel, false);
  comparePanel->object().SetActive(true);
  comparePanel->Enter(Win());
}

void ShzWindow::MaryAnimComplete() {
  if (!marySlotPanel) return;
  ShowPart(normalPanel, false);
  marySlotPanel->object().SetActive(true);
  // A marquee just won starts from 0; one taken up again in ResetState starts from the win it
  // already had.
  marySlotPanel->OnEnter(0);
}

// Runs when the marquee sends its exit notification, by which time its panel is hidden, its count
// is 0 and the chips include its win.
void ShzWindow::ExitComparePanelHandler() {
  const SlotUtil& util = SlotUtil::Ins();
  ShowPart(choicePanel, false);
  ShowPart(normalPanel, true);
  if (lineShow) lineShow->iCloseLineAnim = false;
  LoopPlayLineAnim(false);
  if (maryJoinInAnim) maryJoinInAnim->object().SetActive(false);
  ShowChips();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kRoomMusic);
  // A marquee won by the spin that awarded free rolls, or by a series' last roll, leads on to the series'
  // entry show or its total rather than skipping them.
  if (util.SpinResult && util.SpinResult->ifirestjoinfree() && util.TotalFreeSpin >= 1)
    return After(kStep, kBonusEntry, [this] { EnterFreeRoll(true); });
  // CurrentFreeWin is cleared by SummaryTip, so a series' total is not shown a second time.
  if (util.isExitFree && util.CurrentFreeWin > 0) return FreeSeriesSummary();
  ReadyforNext(util.ifContiniuNext());
}

void ShzWindow::ReadyforNext(bool isAuto) {
  // Nothing spins under the double-up or the marquee, whose end brings the controls back, nor while a
  // spin is under way.
  const SpinRollingState state = SlotUtil::Ins().CurrentSpinRollingState;
  if (InBonus() || state == SpinRollingState::RollingWaitForServer ||
      state == SpinRollingState::RollingCanStop || state == SpinRollingState::RollingStop)
    return;
  ShowChips();
  // The seat gets the label's target value, not a figure it may still be rolling through.
  if (SlotsPlayer* seat = SeatOf(AccountUtil::UserID()); seat && totalMoney)
    seat->UpdateChipsCount(totalMoney->GetTargetValue());
  HideTips();
  SlotMachineWindow::ReadyforNext(isAuto);
}

// Free rolls

void ShzWindow::EnterFreeRoll(bool iAuto) {
  SlotUtil& util = SlotUtil::Ins();
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kFreeMusic);
  // True for the spin that awarded the series: the dragons play and FreeDragonAnimComplete goes on
  // from there. Later rolls take the path below.
  if (util.SpinResult && util.SpinResult->ifirestjoinfree()) {
    util.StartFreeSeries();
    if (freeDragonAnimOne && freeDragonAnimOne->HasClip("skill_2")) freeDragonAnimOne->PlayOnce("skill_2");
    AudioManager::Ins().play("shz_long_attack");
    if (freeDragonAnimTwo && freeDragonAnimTwo->HasClip("skill")) {
      freeDragonAnimTwo->PlayOnce("skill");
    } else {
      FreeDragonAnimComplete("skill");
    }
    return;
  }
  if (util.TotalFreeSpin == 0) return;
  // The round about to start: with 10 rolls in all and 9 left, 10 − 9 + 1 = 2. The round just
  // played is therefore round − 1, the number its win tip shows.
  const int round = util.iShzTotalFreeCount - util.TotalFreeSpin + 1;
  // Captures by value, since it may run 2 s later from the win tip's callback, long after this
  // method has returned.
  const auto nextRound = [this, round, iAuto](bool sound) {
    ShowTip(curFreeRoundTip.get(), 2, false);
    if (curFreeRoundTip) curFreeRoundTip->SetText(std::to_string(round));
    if (sound) AudioManager::Ins().play("shz_free_jushu");
    ShowTip(curFreeRoundTip.get(), 2, true);
    After(kRound, kRoundTip, [iAuto] { facade().SendNotification(slotsReadyforNext, Value(iAuto)); });
  };
  const int64_t win = Win();
  if (win > 0 && freeSingleEndTip) {
    freeSingleEndTip->object().SetActive(true);
    freeSingleEndTip->Show(round - 1, win, util.SpinResult->ibetcount(), [nextRound] { nextRound(true); });
    return;
  }
  nextRound(false);
}

void ShzWindow::FreeDragonAnimComplete(const std::string& animation) {
  // Idle clips report here too and are ignored; only the end of the attack leads on.
  if (animation != "skill") return;
  DragonsAtRest();
  const SlotUtil& util = SlotUtil::Ins();
  const auto award = freeRollAnims.find(util.iShzTotalFreeCount);
  // A number of rolls without an award of its own has the default one, with its number.
  ShzFreeRollAnimCtrl* shown =
      award != freeRollAnims.end() && award->second ? award->second.get() : freeRollAnimAny.get();
  // Hides the award's object instead of calling its Reset, which would cancel the call still
  // waiting to start the first roll 2 s later.
  const auto roundOne = [this, shown] {
    if (shown) shown->object().SetActive(false);
    if (curFreeRoundTip) curFreeRoundTip->SetText("1");
    AudioManager::Ins().play("shz_free_jushu");
    ShowTip(curFreeRoundTip.get(), 2, true);
  };
  const auto firstRoll = [this] { ReadyforNext(true); };
  if (!shown) {
    roundOne();
    // With no award to play, round one shows at once and the first roll follows after 14 − 12 = 2
    // s, the same pause as with one.
    return After(kRound, ShzFreeRollAnimCtrl::kSecondCall - ShzFreeRollAnimCtrl::kFirstCall, firstRoll);
  }
  shown->Show(roundOne, firstRoll, util.iShzTotalFreeCount);
}

// The series' end: the last round's win if it had one, then the series' total.
void ShzWindow::FreeSeriesSummary() {
  SlotUtil& util = SlotUtil::Ins();
  // No + 1 here, as the round meant is the one just finished: 10 rolls with 0 left gives round 10.
  const int round = util.iShzTotalFreeCount - util.TotalFreeSpin;
  const int64_t win = Win();
  if (win > 0 && freeSingleEndTip) {
    freeSingleEndTip->object().SetActive(true);
    freeSingleEndTip->Show(round, win, util.SpinResult ? util.SpinResult->ibetcount() : 0,
                           [this] { SummaryTip(); });
    return;
  }
  SummaryTip();
}

void ShzWindow::SummaryTip() {
  SlotUtil& util = SlotUtil::Ins();
  if (freeAllEndTip) freeAllEndTip->SetText(BaccaratUtil::FormatRealNums(util.CurrentFreeWin));
  // One of the two captions shows at a time, depending on whether the total covers just part of
  // the series.
  if (freeAllEndCaption) freeAllEndCaption->SetActive(!util.freeSeriesInPart);
  if (freeAllEndSinceCaption) freeAllEndSinceCaption->SetActive(util.freeSeriesInPart);
  ShowTip(freeAllEndTip.get(), 3, true);
  // Cleared after the text is set, so the next series counts from 0 and no later check finds a
  // total still to show.
  util.CurrentFreeWin = 0;
  util.freeSeriesInPart = false;
  After(kReady, kSummaryShown, [this] {
    ShowTip(freeAllEndTip.get(), 3, false);
    ReadyforNext(SlotUtil::Ins().AutoCounts > 0);
  });
}

// Leaving

void ShzWindow::QuitRoomReq() {
  // Everything that could still spin, pay out or play is stopped before the base class asks to
  // leave; a delayed call left over could otherwise start a roll on the way out.
  CancelCalls();
  if (lineShow) lineShow->Reset();
  if (comparePanel) comparePanel->Reset();
  if (marySlotPanel) marySlotPanel->Reset();
  AudioManager::Ins().stopAll();
  SlotMachineWindow::QuitRoomReq();
}

void ShzWindow::Describe(Type<ShzWindow>& type) {
  using Self = ShzWindow;
  type.Base<SlotMachineWindow>();
  type.FIELD(Self, lineShow).FIELD(Self, closeEffectLine).FIELD(Self, choicePanel).FIELD(Self, shouFenBtn);
  type.FIELD(Self, biBeiBtn).FIELD(Self, choiceWinTxt).FIELD(Self, normalPanel);
  type.FIELD(Self, freeDragonAnimOne).FIELD(Self, freeDragonAnimTwo).FIELD(Self, maryJoinInAnim);
  type.FIELD(Self, marySlotPanel).FIELD(Self, comparePanel).FIELD(Self, freeRollAnimList);
  type.FIELD(Self, freeRollAnimAny).FIELD(Self, curFreeRoundTip).FIELD(Self, freeAllEndTip);
  type.FIELD(Self, freeAllEndCaption).FIELD(Self, freeAllEndSinceCaption);
  type.FIELD(Self, commonWinTip).FIELD(Self, freeSingleEndTip).FIELD(Self, quantongPanel);
  type.FIELD(Self, iAllowFinish);
  type.Method("LinesWon", &Self::LinesWon).Method("Judged", &Self::Judged);
  type.Method("ChoiceShown", &Self::ChoiceShown).Method("InBonus", &Self::InBonus);
  type.Method("RoundTip", &Self::RoundTip).Method("AllSameShown", &Self::AllSameShown);
  type.Method("ShouFen", &Self::ShouFen).Method("BiBei", &Self::BiBei);
}

ShzMediator::ShzMediator(ShzWindow& window)
    : SlotMediatorOf<ShzWindow>({.name = NAME, .hearsGuess = false, .reentersWithRetry = false}, window) {
  ShzWindow* view = &window;
  // The panel gets a plain pointer out of the notification's body; Spin checks it for null and
  // copies what it needs for later.
  Listen(ShzNoti::SLOTS_MARQUEE_RES, window, [view](const Value& body) {
    if (view->marySlotPanel) view->marySlotPanel->Spin(body.Get<pb::MarqueeSpinRes>());
  });
  Listen(ShzNoti::SLOTS_COMPARE_RES, window, [view](const Value& body) {
    if (view->comparePanel) view->comparePanel->ReceiveCompareRes(body.Get<pb::CompareRes>());
  });
  Listen(ShzNoti::SLOTS_EXIT_COMPARE_, window, [view] { view->ExitComparePanelHandler(); });
}

}  // namespace hall
