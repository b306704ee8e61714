#include "games/slots/five_elements/fsz_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/slots/common/columns/column_lines.h"
#include "games/slots/common/columns/slot_line_panel.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/panels/spin_panel.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/five_elements/five_elements_panel.h"
#include "games/slots/five_elements/five_elements_rules.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr char kBonus[] = "JoinInFiveElementsGame";
constexpr char kExitCompare[] = "SLOTS_EXIT_COMPARE_";
constexpr char kRoomMusic[] = "shz_room";
constexpr char kBonusSound[] = "fsz_bonus_open";
constexpr float kLabelRoll = 0.3f;
constexpr int kCells = 15;

// A result the columns can show: fifteen symbols of 1 to 14.
bool Showable(const pb::SlotoSpinRes& res) {
  if (res.result_size() != kCells) return false;
  return std::ranges::all_of(res.result(),
                             [](int symbol) { return symbol >= 1 && symbol <= slots::kLastElement; });
}

}  // namespace

void FszWindow::OnCreate() {
  ColumnMachineWindow::OnCreate();
  if (lineShow) lineShow->Setup(slots::NineLinesB(), slots::FiveElementsEdges());
  if (closeEffectLine) closeEffectLine->SetActive(false);
  if (choicePanel) choicePanel->SetActive(false);
  if (fePanel) fePanel->object().SetActive(false);
  HideAllLine();
  SetRandomSymbolToReel();
}

void FszWindow::OnDestroy() {
  StopShow();
  ColumnMachineWindow::OnDestroy();
}

void FszWindow::AddMediator() { roles().AddMediator<FszMediator>(*this); }

void FszWindow::SetRandomSymbolToReel() {
  for (SlotLinePanel* column : Columns()) {
    if (column) column->SetSymbolRandom();
  }
}

void FszWindow::ShowChips() {
  const int64_t chips = AccountUtil::PlayerChips();
  if (totalMoney) {
    // A roll still under way would lend its pace, a near figure's, to a far one (a level's chips paid with
    // the spin): it ends on its figure, and the chips roll to theirs in the roll's own time.
    if (totalMoney->bInChange()) totalMoney->End();
    totalMoney->ChangeTo(chips, kLabelRoll);
  }
  if (SlotsPlayer* seat = SeatOf(AccountUtil::UserID())) seat->UpdateChipsCount(chips);
}

// The machine's own timers: the line display, its delayed calls and tweens, and the bonus.
void FszWindow::StopShow() {
  if (lineShow) lineShow->Reset();
  CancelCalls(kBonus);
  Tween::KillOwnedBy(*this);
  if (fePanel) fePanel->Close();
  bonusDue_ = bonusStarted_ = false;
}

// Entering

void FszWindow::enterSlotoGame(const pb::EnterSlotoRes* res) {
  if (res && res->iresultid() == kResultSuccess) {
    SlotUtil& util = SlotUtil::Ins();
    util.slotMaryTime = res->residuemarycount();
    util.iShzTotalFreeCount = res->ishztotalfreecount();
  }
  SlotMachineWindow::enterSlotoGame(res);
}

// A show cut short (the room entered again, a refused spin) ends the machine's own timers, and the columns
// come to rest on the last result.
void FszWindow::ResetState() {
  AudioManager::Ins().stopAll();
  StopShow();
  if (lineShow) lineShow->iCloseLineAnim = false;
  iAllowFinish = false;
  if (choicePanel) choicePanel->SetActive(false);
  if (lineShow && lineShow->normalPanel) lineShow->normalPanel->SetActive(true);
  if (closeEffectLine) closeEffectLine->SetActive(false);
  HideAllLine();
  HideAllSlotEffect();
  for (SlotLinePanel* column : Columns()) {
    if (!column) continue;
    column->StopRolling();
    if (column->result.empty()) column->SetSymbolRandom();
  }
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopSpin();
  ShowChips();
}

// The spin

void FszWindow::SpinClick() {
  SlotUtil& util = SlotUtil::Ins();
  if (util.currentTypeBetList.empty()) return Log::Warn("no bets on offer: the machine does not spin");
  if (choicePanel) choicePanel->SetActive(false);
  StopShow();
  if (closeEffectLine) closeEffectLine->SetActive(true);
  HideAllLine();
  HideAllSlotEffect();
  const int64_t chips = AccountUtil::PlayerChips();
  if (totalMoney) totalMoney->Change(chips);
  const int64_t stake = TotalBet();
  if (CannotPay(stake)) {
    if (util.CurrentSpinModel == SpinModel::AutoSpin) {
      SetSpinModel();
      SetButtonEnable();
      if (SpinBtn) SpinBtn->SetSpinShow(false);
    }
    return;
  }
  chipsBeforeSpin_ = chips;
  util.eachSpinTime = util.CurrentSpinModel == SpinModel::NormalSpin ? 0.2f : 1.2f;
  CountSpin(true, stake);
  // A bonus result of the last spin, or one pushed while none was due, is not this spin's.
  util.FsSpeciallAllResutl.reset();
  util.FiveElementsCount.clear();
  util.SpinResult.reset();
  if (lineShow) lineShow->lineResult.clear();
  for (SlotLinePanel* column : Columns()) {
    if (!column) continue;
    column->InitialPosition();
    column->Spin();
  }
  if (SlotsMusic* music = SlotsMusic::Ins()) music->PlaySpin();
  util.CurrentSpinRollingState = SpinRollingState::RollingWaitForServer;
  SetButtonEnable();
  spinReq(true);
}

void FszWindow::spinRes(const pb::SlotoSpinRes* res) {
  if (!OwnResultToShow(res, Showable)) return;
  SlotUtil& util = SlotUtil::Ins();
  iAllowFinish = true;
  if (currentWinLabel) currentWinLabel->Change();
  util.SpinResult = std::make_shared<pb::SlotoSpinRes>(*res);
  util.TotalFreeSpin = res->itotalfreespin();
  util.SetSpinID(res->ispinid());
  ApplyResult();
  OwnResultLaid(*res);
}

// Column c shows entries c, c + 5 and c + 10, c × 0.3 s after the result; the last one reports the end.
void FszWindow::ApplyResult() { LayResult(kColumnGap); }

// Once a result: both the last column and a stop report.
void FszWindow::RollingFinish() {
  if (!iAllowFinish) return Log::Info("异常情况，已被客户端排除");
  iAllowFinish = false;
  SlotUtil::Ins().CurrentSpinRollingState = SpinRollingState::RollingResult;
  if (SlotsMusic* music = SlotsMusic::Ins()) music->TweenStopSpin();
  facade().SendNotification(SlotNoti::updateSpinRollingState);
  LineJudge();
  FiveElementsJudge();
  ShowLine(true);
}

void FszWindow::LineJudge() {
  ++judged_;
  const auto& res = SlotUtil::Ins().SpinResult;
  if (!lineShow) return;
  lineShow->lineResult.clear();
  if (res) lineShow->LineJudge(ResultNumbers(*res));
}

void FszWindow::FiveElementsJudge() {
  SlotUtil& util = SlotUtil::Ins();
  util.FiveElementsCount.assign(slots::kElements, 0);
  if (!util.SpinResult) return;
  const auto counts = slots::ElementCounts(ResultNumbers(*util.SpinResult));
  util.FiveElementsCount.assign(counts.begin(), counts.end());
}

// The winning lines one after the other, round and round until the next spin; the win and the next spin
// come as many seconds after the judge as there are lines. The bonus, when it is due, follows one round of
// the lines instead (at once when there is none).
void FszWindow::ShowLine(bool iFirst) {
  if (!lineShow) return;
  const bool bonus = SlotUtil::Ins().iJoinFiveElementModel();
  lineShow->iCloseLineAnim = false;
  std::function<void()> firstPass;
  if (!bonus) {
    firstPass = [this] {
      // A spin that won nothing leaves the box blank.
      if (const auto& res = SlotUtil::Ins().SpinResult; res && currentWinLabel) {
        const int64_t win = res->stcurrentwin().ilongvalue();
        win <= 0 ? currentWinLabel->Change() : currentWinLabel->ChangeTo(win, kLabelRoll);
      }
      EnterCompare();
    };
  }
  lineShow->ShowLine(iFirst, std::move(firstPass), [this, bonus] {
    if (bonus) EnterBonus();
    return bonus;
  });
}

void FszWindow::EnterBonus() {
  HideAllLine();
  HideAllSlotEffect();
  // The display ends as this returns: the bonus comes from within its loop.
  if (lineShow) lineShow->iCloseLineAnim = true;
  Log::Info("符合小游戏条件");
  JoinInFiveElementsGame();
  for (SlotLinePanel* column : Columns()) {
    if (!column) continue;
    for (int element = slots::kFirstElement; element <= slots::kLastElement; ++element)
      column->ShowAppointElement(element);
  }
}

void FszWindow::EnterCompare() {
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(SlotUtil::Ins().AutoCounts > 0));
}

// A second later the bonus opens: with the server's steps when they came with the spin, else with those the
// window builds, handed to the proxy as if the server had sent them.
void FszWindow::JoinInFiveElementsGame() {
  CallLater(kBonus, kBonusOpens, [this] {
    bonusDue_ = true;
    if (SlotUtil::Ins().FsSpeciallAllResutl) return FiveElementHandler();
    SlotoProxy* proxy = facade().RetrieveProxy<SlotoProxy>();
    auto built = std::make_shared<pb::FsSpecialSpinAllResultS2C>(slots::BuiltBonus());
    if (proxy) {
      proxy->FsSpecialSpinAllResult(built);
    } else {
      SlotUtil::Ins().FsSpeciallAllResutl = built;
      FiveElementHandler();
    }
  });
}

// The bonus plays once a spin, when its entry has come: a result pushed earlier waits for it, one pushed
// after the bonus began changes nothing.
void FszWindow::FiveElementHandler() {
  if (!SlotUtil::Ins().FsSpeciallAllResutl || !bonusDue_ || bonusStarted_) return;
  bonusStarted_ = true;
  ++bonuses_;
  HideAllSlotEffect();
  if (!fePanel) return EnterCompare();
  AudioManager::Ins().play(kBonusSound);
  fePanel->object().SetActive(true);
  fePanel->InitialStatu();
}

void FszWindow::ReadyforNext(bool isAuto) {
  SlotUtil& util = SlotUtil::Ins();
  util.FiveElementsCount.clear();
  util.FsSpeciallAllResutl.reset();
  if (closeEffectLine) closeEffectLine->SetActive(false);
  ShowChips();
  SlotMachineWindow::ReadyforNext(isAuto);
}

// The own figures also bring the level of the lobby's data.
void FszWindow::UpdateUserData(const pb::CGameShortDataRes* res) {
  SlotMachineWindow::UpdateUserData(res);
  if (res && res->iuserid() == AccountUtil::UserID()) setLevelAndExp(HallData::Player().iusergrade(), 0);
}

// Posted by the double-up and marquee panels as they close; this machine has neither, but the window goes
// back to its lines all the same.
void FszWindow::ExitComparePanelHandler() {
  if (choicePanel) choicePanel->SetActive(false);
  if (lineShow && lineShow->normalPanel) lineShow->normalPanel->SetActive(true);
  ShowLine(false);
  ShowChips();
  ReadyforNext(SlotUtil::Ins().ifContiniuNext());
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(kRoomMusic);
}

void FszWindow::QuitRoomReq() {
  StopShow();
  SlotMachineWindow::QuitRoomReq();
}

void FszWindow::Describe(Type<FszWindow>& type) {
  using Self = FszWindow;
  type.Base<SlotMachineWindow>();
  type.FIELD(Self, closeEffectLine).FIELD(Self, choicePanel).FIELD(Self, choiceWinTxt).FIELD(Self, lineShow);
  type.FIELD(Self, fePanel).FIELD(Self, iAllowFinish);
  type.Method("Judged", &Self::Judged).Method("LinesWon", &Self::LinesWon);
  type.Method("BonusesPlayed", &Self::BonusesPlayed);
}

FszMediator::FszMediator(FszWindow& window)
    : SlotMediatorOf<FszWindow>({.name = NAME, .hearsGuess = false, .reentersWithRetry = false}, window) {
  FszWindow* view = &window;
  Listen(SlotNoti::FSZ_SpeciallAllResult, window, [view] { view->FiveElementHandler(); });
  Listen(kExitCompare, window, [view] { view->ExitComparePanelHandler(); });
}

}  // namespace hall
