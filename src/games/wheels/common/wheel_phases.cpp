#include "games/wheels/common/wheel_window.h"

#include <algorithm>

#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/scene/parts.h"
#include "lobby/signin/public_proxy.h"
#include "ui/windows/ui_manager.h"

// The phases of a round as the window routes them: the room data after a join, betting opened, the draw, the
// result and its screen, and the bets that the server confirms while betting is open.

namespace hall {
namespace {

constexpr float kLightDelay = 0.45f, kSlideSeconds = 0.45f, kSlideFrom = 650;
constexpr float kResultPanelDelay = 0.8f;
constexpr Color kDimmed = Color::Bytes(92, 92, 92);
constexpr const char* kLobbyWindowsClosedByTheDraw[] = {"Notice", "Task", "Service", "SystemSetting"};
constexpr char kPlayResult[] = "PlayResult";
// Seconds past a betting's end before the room is asked where its round stands, and between askings.
constexpr float kDrawLateSeconds = 1, kAskAgainSeconds = 3;

}  // namespace

void WheelWindow::RoomDataTaken(const WheelRoomData& data) {
  join_.Answered();
  StopRoutine(kDrawWatch);
  SetRoomCurrentData(data);
  if (data.canBet) StartRoutine(WatchTheDraw(data.lastTime), kDrawWatch);
}

Routine WheelWindow::WatchTheDraw(int seconds) {
  co_await Seconds(static_cast<float>(std::max(seconds, 0)) + kDrawLateSeconds);
  while (proxy() && proxy()->DrawOverdue()) co_await Seconds(kAskAgainSeconds);
}

void WheelWindow::SetRoomCurrentData(const WheelRoomData& data) {
  if (!setup_.clearsOnJoin) ClearRoom();
  const bool canBet = data.canBet;
  PlayAlone(setup_.sounds.betting);
  if (setup_.chatFollowsBetting) ShowPart(chatBtn_, canBet);
  ShowWaiting(!canBet);
  if (standing_) standing_->ShowButton(canBet);
  areas_.ShowTable(canBet);
  areas_.ShowBets(canBet);
  if (!canBet) {
    ShowPart(topPanel_, false);
    if (show()) show()->ClearPanel();
    WaitFor(data.lastTime);
    ShowBottom(false);
    ShowStakeBack();
  } else {
    GameStartHandler({.time = data.lastTime, .multiples = data.multiples}, false);
    // The server's own bets of the round are in the proxy's map now.
    ShowOwnBets();
  }
  // The round's totals as they are, past its betting too, where they lie beside the stake under way.
  ShowTotals(data.totals);
  controls_.ShowChip();
  player_.ShowPlayer();
  myCurChip = LobbyChips();
  UpdateMyTotalChipsShow(myCurChip);
  // A round missed while away may have paid; the fresh record corrects the figure.
  PublicProxy::Ins().sendShortDataReq();
  player_.ShowHead();
}

void WheelWindow::StartBetCountdown(int seconds) {
  ShowPart(topPanel_, true);
  if (topBetTick_) topBetTick_->SetStateTime(static_cast<float>(seconds));
}

void WheelWindow::GameStartHandler(const WheelGameStart& start, bool iSendAuto) {
  PlayAlone(setup_.sounds.betting);
  ShowPart(chatBtn_, true);
  OnRoundStart();
  ClearRoom();
  StopRoutine(kPlayResult);
  if (standing_) standing_->ShowButton(true);
  StartBetCountdown(start.time);
  ShowBottom(true);
  if (show()) show()->ClearPanel();
  areas_.Colour(Color::White());
  areas_.ShowIcons(true);
  areas_.ShowMarks(false);
  areas_.ShowBets(true);
  areas_.ShowTable(true);
  controls_.ShowOwnTotal(0);
  if (show()) show()->HideMidIconAnim();
  result_.Clear();
  controls_.Open();
  if (iSendAuto) controls_.ResendAuto();
}

void WheelWindow::ClearRoom() {
  for (int area = 0; area < areaCount(); ++area) {
    areas_.ShowOwn(area, 0);
    areas_.ShowTotal(area, 0);
  }
  if (proxy()) areas_.ShowMultiples(proxy()->areaMultiple);
  result_.Hide();
  controls_.HideAutoChoices();
  ShowWaiting(false);
  ShowResultPanel();
  if (show()) show()->ClearPanel();
}

void WheelWindow::IsTheLotteryHandler(bool iSpecial) {
  controls_.ShowWin("0");
  ShowPart(helpPanel_, false);
  if (standing_) {
    standing_->HidePanel();
    standing_->ShowButton(false);
  }
  PlayAlone(iSpecial ? setup_.sounds.specialLottery : setup_.sounds.normalLottery);
  result_.Hide();
  ShowPart(topPanel_, false);
  ShowBottom(false);
  areas_.ShowBets(false);
  if (setup_.drawClosesLobbyWindows) {
    for (const char* key : kLobbyWindowsClosedByTheDraw) UIManager::Ins().Hide(key, true);
  }
  if (!proxy()) return;
  if (controls_.DropPending()) ShowOwnBets();
  if (proxy()->iCanbet) {
    areas_.ShowTable(false);
    controls_.HideAutoChoices();
    if (show()) {
      show()->object().SetActive(true);
      show()->PlayAnim(iSpecial);
    }
  }
}

void WheelWindow::ShowStakeUnderWay() {
  if (!proxy() || proxy()->playerCurRoundBetDic.empty()) return;
  // Back at a table whose betting has closed, the stake that the server holds shows as the result screen
  // shows it, until the result lights what it won. It is the seat's stake in the round, whoever laid it:
  // the seat waits for that round's result, not for the next round.
  ShowWaiting(false);
  areas_.ShowBets(true);
  areas_.Colour(kDimmed);
  ShowOwnBets();
}

void WheelWindow::ShowStakeBack() {
  ShowStakeUnderWay();
  // A stake whose result came before the table left shows what it won, as the result told it.
  if (!proxy() || !proxy()->stakeSettled || proxy()->playerCurRoundBetDic.empty()) return;
  ShowWaiting(false);
  ShowStakeResult();
}

void WheelWindow::ResultTold() {
  LotteryResultHandler();
  // A table that came back during the draw shows no draw, so no result screen follows to fetch the figure
  // that the round paid into: the server has settled it with this result, and the table follows, lighting
  // what the stake under way won and saying what it paid. The seat waits for nothing more of the round.
  if (!proxy() || proxy()->iCanbet || !proxy()->result) return;
  ShowResultPanel();
  PublicProxy::Ins().sendShortDataReq();
  if (proxy()->playerCurRoundBetDic.empty()) return;
  ShowWaiting(false);
  ShowStakeResult();
}

void WheelWindow::ShowStakeResult() {
  areas_.ShowBets(true);
  areas_.Light(wheel::LitAreas(proxy()->result->results, areaCount()));
  controls_.ShowWin(wheel::Shown(proxy()->result->userWin));
  StartRoutine(PlayResult(), kPlayResult);
}

void WheelWindow::LotteryResultHandler() {
  if (setup_.resultHidesBetting) {
    result_.Hide();
    ShowPart(topPanel_, false);
    ShowBottom(false);
    areas_.ShowBets(false);
  }
  if (!proxy() || !proxy()->iCanbet || !proxy()->result) return;
  if (show()) {
    show()->object().SetActive(true);
    show()->StopAnim();
  }
  ShowResultPanel();
}

// The result screen

void WheelWindow::RoundStarts(const WheelGameStart& start) {
  StopRoutine(kPlayResult);
  GameStartHandler(start, true);
  StopRoutine(kDrawWatch);
  StartRoutine(WatchTheDraw(start.time), kDrawWatch);
}

void WheelWindow::ResultShowEnded() {
  if (proxy() && proxy()->iBetStage)
    return Log::Info("{}: a result's show ended after betting opened", setup_.game);
  ResultPanelOnShow();
}

void WheelWindow::ResultPanelOnShow() {
  AudioManager::Ins().stopAll();
  if (standing_) standing_->ShowButton(true);
  Play(setup_.sounds.resultShow);
  if (show()) show()->ClearPanel();
  ShowPart(topPanel_, false);
  ShowBottom(false);
  areas_.ShowBets(true);
  const WheelResult drawn = proxy() && proxy()->result ? *proxy()->result : WheelResult();
  controls_.ShowWin(wheel::Shown(drawn.userWin));
  areas_.Colour(kDimmed);
  delayDo(kLightDelay, [this, drawn] { areas_.Light(wheel::LitAreas(drawn.results, areaCount())); });
  if (Object* bets = areas_.myBetPanel.get()) {
    const float y = bets->localPosition().y;
    bets->SetLocalY(kSlideFrom);
    Tween::LocalMoveY(*this, *bets, y, kSlideSeconds);
  }
  StartRoutine(PlayResult(), kPlayResult);
  PublicProxy::Ins().sendShortDataReq();
}

Routine WheelWindow::PlayResult() {
  co_await Seconds(kResultPanelDelay);
  const WheelResult drawn = proxy() && proxy()->result ? *proxy()->result : WheelResult();
  // A bet on a drawn area that earned nothing (the offline simulator pays nothing) is not a win to cheer.
  const bool won =
      proxy() && wheel::HasWon(drawn.results, proxy()->playerCurRoundBetDic) && drawn.userWin > 0;
  if (won) Play(setup_.sounds.win);
  result_.Show(*this, won, wheel::Shown(drawn.userWin));
}

void WheelWindow::CreateChips(Object& endPos, Object& startPos, bool isMy) {
  flights_.Fly(*this, setup_.chipFlight, endPos, startPos, isMy);
}

void WheelWindow::LotteryChipFly(Object& endPos, int lottery, bool isFly) {
  const Label* label = setup_.chipFlight.fromOwnBet ? areas_.OwnLabel(lottery) : areas_.TotalLabel(lottery);
  if (label) CreateChips(endPos, label->object(), isFly);
}

void WheelWindow::delayDo(float seconds, Action action) { Tween::After(*this, seconds, std::move(action)); }

// Own and all bets

void WheelWindow::ShowOwnBets() {
  if (!proxy()) return;
  areas_.ShowOwn(proxy()->playerCurRoundBetDic);
  controls_.ShowOwnTotal(areas_.OwnSum());
}

void WheelWindow::OwnBetHandler(const WheelOwnBetReply& reply) {
  controls_.ShowWin("0");
  ShowOwnBets();
  for (const AreaAmount& bet : reply.bets) areas_.PulseOwn(*this, bet.area);
  if (reply.chips) {
    myCurChip = *reply.chips;
    UpdateMyTotalChipsShow(myCurChip);
  }
}

void WheelWindow::ShowTotals(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) areas_.ShowTotal(total.area, total.amount);
}

void WheelWindow::AllBetHandler(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) {
    if (areas_.ShowTotal(total.area, total.amount))
      areas_.PulseTotal(*this, total.area, setup_.evenTotalPulse);
  }
}

}  // namespace hall
