#include "games/wheels/common/wheel_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kLeftUnaskedText = 60005;
constexpr float kLightDelay = 0.45f, kSlideSeconds = 0.45f, kSlideFrom = 650;
constexpr float kResultPanelDelay = 0.8f;
constexpr Color kDimmed = Color::Bytes(92, 92, 92);
constexpr const char* kLobbyWindowsClosedByTheDraw[] = {"Notice", "Task", "Service", "SystemSetting"};
constexpr char kPlayResult[] = "PlayResult";

}  // namespace

WheelWindow::WheelWindow(const WheelSetup& setup) : setup_(setup) {}

void WheelWindow::OnCreate() {
  areas_.Open(*this, areaCount(), [this](int area) { BetAreaOnClick(area); });
  controls_.Attach({.setup = &setup_,
                    .areas = &areas_,
                    .proxy = [this] { return proxy(); },
                    .showChips = [this](int64_t chips) { UpdateMyTotalChipsShow(chips); },
                    .betting = [this](int area) { OnBetTapped(area); },
                    .refusal = [this](int area) { return RefusesBet(area); }});
  if (standing_) standing_->InventWatchers();
}

void WheelWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  proxy_ = &AddProxy();
  roles().AddMediator<WheelMediator>(setup_, *this);
}

void WheelWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void WheelWindow::Dispose() { BaseWindow::Dispose(); }

void WheelWindow::OnDisable() {
  roles().Clear();
  Tween::KillAll();
  CancelCalls();
  StopAllRoutines();
}

void WheelWindow::OnStart() {
  if (!std::exchange(entered_, true)) RequestEnterRoom();
}

int64_t WheelWindow::LobbyChips() { return HallData::Player().stuserchips().ilongvalue(); }

void WheelWindow::Play(const char* sound) const {
  if (sound && *sound) AudioManager::Ins().play(sound);
}

void WheelWindow::PlayAlone(const char* sound) const {
  AudioManager::Ins().stopAll();
  Play(sound);
}

void WheelWindow::ShowWaiting(bool shown) { ShowPart(waitNextPanel_, shown); }

void WheelWindow::WaitFor(int seconds) {
  if (waitNextPanel_) waitNextPanel_->SetStateTime(static_cast<float>(seconds));
}

void WheelWindow::ShowBottom(bool shown) { ShowPart(bottomPanel_, shown); }

// Entering and leaving

void WheelWindow::RequestEnterRoom() {
  Log::Info("RequestEnter{}Room", setup_.game);
  if (setup_.clearsOnJoin) ClearRoom();
  if (proxy()) proxy()->EnterGameModeReq();
}

void WheelWindow::ExitRoomBtnOnClick() {
  if (setup_.exitWaitsForHelp && helpPanel_ && helpPanel_->activeSelf()) return;
  if (!proxy()) return;
  proxy()->isOwnQuit = true;
  proxy()->SendExitRoomReq();
}

void WheelWindow::ExitRoomEvent() { Leave(!(proxy() && proxy()->isOwnQuit)); }

void WheelWindow::ServerTickPlayer() { Leave(false); }

void WheelWindow::Leave(bool announce) {
  if (announce) ShowToast(kLeftUnaskedText);
  AudioManager::Ins().stopAll();
  facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

// Room data and the phases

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
  } else {
    GameStartHandler({.time = data.lastTime, .multiples = data.multiples}, false);
    // The server's own bets of the round are in the proxy's map now; the totals are shown as they are.
    ShowOwnBets();
    for (const AreaAmount& total : data.totals) areas_.ShowTotal(total.area, total.amount);
  }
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

void WheelWindow::AllBetHandler(const AreaAmounts& totals) {
  for (const AreaAmount& total : totals) {
    if (areas_.ShowTotal(total.area, total.amount))
      areas_.PulseTotal(*this, total.area, setup_.evenTotalPulse);
  }
}

void WheelWindow::UpdateMyTotalChipsShow(int64_t total) { player_.ShowChips(total); }

void WheelWindow::UpdateUserData(const pb::CGameShortDataRes* res) {
  if (!res) {
    const int64_t win = proxy() && proxy()->result ? proxy()->result->userWin : 0;
    return UpdateMyTotalChipsShow(myCurChip + win);
  }
  // Another player's record is not ours to show.
  if (res->iuserid() != AccountUtil::UserID()) return;
  UpdateMyTotalChipsShow(res->stuserchips().ilongvalue());
}

// The bet controls' replies

void WheelWindow::ClearBetHandler() {
  controls_.Cleared();
  // The stakes came back, and only a fresh record shows them.
  PublicProxy::Ins().sendShortDataReq();
}

void WheelWindow::UpdateAutoBetShow(const WheelAutoReply& reply) {
  controls_.ShowAutoButton();
  if (!(reply.ret == kResultSuccess && reply.count != 0) && proxy() && proxy()->iBetStage) {
    areas_.ShowTable(true);
  }
}

// The side buttons

void WheelWindow::settingHandle() { UIManager::Ins().Show(NotiConst::M_SystemSetting); }

void WheelWindow::HelpBtnOnClick() {
  const bool open = !(setup_.helpButtonCloses && helpPanel_ && helpPanel_->activeSelf());
  ShowPart(helpPanel_, open);
}

void WheelWindow::HelpCloseBtnOnClick() { ShowPart(helpPanel_, false); }

void WheelWindow::chatHandler() { LuaMgr::LuaShowUI("chatWorld"); }

void WheelWindow::GotoShop() { UIManager::Ins().Show(NotiConst::M_Recharge); }

void WheelWindow::reqUnsit() {
  if (proxy()) proxy()->GetNoSitPlayer();
}

void WheelWindow::CloseUnSit() {
  if (standing_) standing_->CloseUnSit();
}

void WheelWindow::GetNoSitPlayer(const std::vector<StandingRow>& rows) {
  std::vector<StandingPlayer> players;
  for (const StandingRow& row : rows) players.push_back({row.name, row.head, row.chips});
  if (standing_) standing_->Show(players);
}

void WheelWindow::ShowBoard(const std::vector<Ref<Sprite>>& up, const std::vector<Ref<Sprite>>& down,
                            const BoardPictures& names) {
  if (proxy()) ShowTwoRowBoard(setup_, proxy()->historyResultList, up, down, names);
}

void WheelWindow::RefreshLanguage() {
  if (standing_) standing_->RefreshLanguage();
}

void WheelWindow::Describe(Type<WheelWindow>& type) {
  using Self = WheelWindow;
  type.Base<BaseWindow>();
  // The parts, which the template binds into
  type.Field("areas", &Self::areas_).Field("controls", &Self::controls_).Field("result", &Self::result_);
  type.Field("flights", &Self::flights_).Field("standing", &Self::standing_);
  // The phases and the player
  type.Field("lotteryingPanel", &Self::lotteryingPanel_).Field("waitNextPanel", &Self::waitNextPanel_);
  type.Field("topBetTick", &Self::topBetTick_);
  type.Field("topPanel", &Self::topPanel_).Field("bottomPanel", &Self::bottomPanel_);
  type.Field("helpPanel", &Self::helpPanel_).Field("chatBtn", &Self::chatBtn_);
  type.Field("player", &Self::player_).Field("myCurChip", &Self::myCurChip);
  // What scripts read of the parts
  type.Computed("isAutoBet", [](Self& self) { return self.controls_.isAutoBet; });
  type.Computed("watchNum", [](Self& self) { return self.standing_ ? self.standing_->watchNum : 0; });
  type.Computed("btn_ReqUnSit",
                [](Self& self) { return self.standing_ ? self.standing_->btn_ReqUnSit : Ref<Object>(); });
  type.Computed("chipPrefabs", [](Self& self) { return self.flights_.chipPrefabs; });
  type.Method("BetAreaOnClick", &Self::BetAreaOnClick)
      .Method("ChangeSingleBetOnClick", &Self::ChangeSingleBetOnClick);
  type.Method("DoubleOnClick", &Self::DoubleOnClick).Method("RepealBtnOnClick", &Self::RepealBtnOnClick);
  type.Method("ResetBtnOnClick", &Self::ResetBtnOnClick).Method("SureBtnOnClick", &Self::SureBtnOnClick);
  type.Method("LastBetBtnOnClick", &Self::LastBetBtnOnClick).Method("AutoBtnOnClick", &Self::AutoBtnOnClick);
  type.Method("AutoBetChoiceBtnOnClick", &Self::AutoBetChoiceBtnOnClick);
  type.Method("ChoiceAutoOnClick", &Self::ChoiceAutoOnClick);
  type.Method("ExitRoomBtnOnClick", &Self::ExitRoomBtnOnClick).Method("settingHandle", &Self::settingHandle);
  type.Method("HelpBtnOnClick", &Self::HelpBtnOnClick)
      .Method("HelpCloseBtnOnClick", &Self::HelpCloseBtnOnClick);
  type.Method("chatHandler", &Self::chatHandler).Method("reqUnsit", &Self::reqUnsit);
  type.Method("CloseUnSit", &Self::CloseUnSit).Method("GotoShop", &Self::GotoShop);
  type.Method("RequestEnterRoom", &Self::RequestEnterRoom).Method("ClearRoom", &Self::ClearRoom);
  type.Method("CreateChips", &Self::CreateChips).Method("LotteryChipFly", &Self::LotteryChipFly);
}

void AddWheelTableParts(Types& types) {
  types.Add<WheelAreas, WheelBetControls, WheelResultScreen, ChipFlights, WheelPlayerPlate>();
}

}  // namespace hall
