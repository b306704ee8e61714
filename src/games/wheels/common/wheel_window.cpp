/*
 * Joins the room, routes the player's buttons to the proxy and shows what comes back, for a wheel
 * game whose setup chooses between behaviours by flags. Showing the window creates its proxy and
 * mediator; hiding or disabling it clears them. The first start sends the join. Betting itself
 * lies with the areas and the controls, which call back into the window through the functions
 * given to them on creation. Parts that a template may lack are tested before use.
 */
#include "games/wheels/common/wheel_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/flow/scene_change.h"
#include "core/services/audio_manager.h"
#include "core/services/chip_format.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kLeftUnaskedText = 60005;
constexpr char kToastPlace[] = "ToastPlace";

}  // namespace

// The join helper runs this function to send the request. If the proxy knows the room by the time
// the request returns, as when the simulator has answered within the call, the join counts as
// answered at once. Without a proxy nothing is sent.
WheelWindow::WheelWindow(const WheelSetup& setup)
    : setup_(setup), join_(*this, [this] {
        if (proxy()) proxy()->EnterGameModeReq();
        // Offline the simulator is the room.
        if (proxy() && proxy()->roomKnown()) join_.Answered();
      }) {}

void WheelWindow::OnCreate() {
  areas_.Open(*this, areaCount(), [this](int area) { BetAreaOnClick(area); });
  // The controls get the proxy as a function and not as a pointer, because each Show assigns a new
  // one. They also keep pointers to the setup and the areas, which are members of this window.
  controls_.Attach({.setup = &setup_,
                    .areas = &areas_,
                    .proxy = [this] { return proxy(); },
                    .showChips = [this](int64_t chips) { UpdateMyTotalChipsShow(chips); },
                    .betting = [this](int area) { OnBetTapped(area); },
                    .refusal = [this](int area) { return RefusesBet(area); }});
  if (standing_) standing_->InventWatchers();
}

// The proxy is stored before the mediator is added, so that a handler the mediator sets off
// already finds it.
void WheelWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  proxy_ = &AddProxy();
  roles().AddMediator<WheelMediator>(setup_, *this);
  // A table whose areas fill its middle names the place where its toasts cover none of them.
  if (Object* place = object().FindDescendant(kToastPlace)) OperaAlert::Ins().DockAt(place);
}

void WheelWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  roles().Clear();
}

void WheelWindow::Dispose() { BaseWindow::Dispose(); }

// Ends what could still act on a disabled window: its roles, tweens, delayed calls and routines.
// Hide clears the roles too, so they go by whichever path comes first.
void WheelWindow::OnDisable() {
  roles().Clear();
  Tween::KillAll();
  CancelCalls();
  StopAllRoutines();
}

void WheelWindow::OnStart() {
  // The flag is set by the same test, so a second start does not join again.
  if (!std::exchange(entered_, true)) RequestEnterRoom();
}

int64_t WheelWindow::LobbyChips() { return HallData::Player().stuserchips().ilongvalue(); }

void WheelWindow::Play(const char* sound) const {
  if (sound && *sound) AudioManager::Ins().play(sound);
}

// The other sounds stop even when the given one is null or empty, so a game without this sound
// gets silence.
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
  // Games without this flag keep the old table on view until the room data comes.
  if (setup_.clearsOnJoin) ClearRoom();
  JoinTheRoom();
}

// Unlike RequestEnterRoom, this does not clear the table itself. The draw watch stops first, so
// that it cannot act on the earlier round while the join is pending.
void WheelWindow::JoinTheRoom() {
  StopRoutine(kDrawWatch);
  areas_.ShowTable(false);
  join_.Request();
}

void WheelWindow::ExitRoomBtnOnClick() {
  if (setup_.exitWaitsForHelp && helpPanel_ && helpPanel_->activeSelf()) return;
  if (!proxy()) return;
  // Set before the request goes out, because the simulator answers within the call and
  // ExitRoomEvent reads the flag to tell a wanted exit from an unasked one.
  proxy()->isOwnQuit = true;
  proxy()->SendExitRoomReq();
}

// A missing proxy counts as an exit the player did not ask for, so the toast is shown.
void WheelWindow::ExitRoomEvent() { Leave(!(proxy() && proxy()->isOwnQuit)); }

void WheelWindow::ServerTickPlayer() { Leave(false); }

// The common end of both ways out; only the toast depends on the caller.
void WheelWindow::Leave(bool announce) {
  if (announce) ShowToast(kLeftUnaskedText);
  AudioManager::Ins().stopAll();
  facade().SendNotification(NotiConst::fightendEvent);
  SceneChange::Ins().GameToLobbyScene();
}

// The player's figure

void WheelWindow::UpdateMyTotalChipsShow(int64_t total) { player_.ShowChips(total); }

// Without a record the figure is worked out from myCurChip and the stored result's win: 5000 and a
// win of 1200 show 6200. myCurChip itself stays as it was, so a repeated call shows the same sum
// and does not add the win twice.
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

// The table is shown again only when no auto-bet is running and betting is open. A success with 5
// rounds leaves it as it is; a success with 0 rounds, or a failure, shows it during the betting
// stage and changes nothing outside it.
void WheelWindow::UpdateAutoBetShow(const WheelAutoReply& reply) {
  controls_.ShowAutoButton();
  if (!(reply.ret == kResultSuccess && reply.count != 0) && proxy() && proxy()->iBetStage) {
    areas_.ShowTable(true);
  }
}

// The side buttons

void WheelWindow::settingHandle() { UIManager::Ins().Show(NotiConst::M_SystemSetting); }

void WheelWindow::HelpBtnOnClick() {
  // With helpButtonCloses set, a tap on an open help closes it. Without the flag the value is true
  // each time, so a tap on an open help leaves it open.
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

// The player ids are dropped, as the list takes only name, head and chips. An empty answer is
// passed on too, so that the list is given the empty state.
void WheelWindow::GetNoSitPlayer(const std::vector<StandingRow>& rows) {
  std::vector<StandingPlayer> players;
  for (const StandingRow& row : rows) players.push_back({row.name, row.head, row.chips});
  if (standing_) standing_->Show(players);
}

void WheelWindow::ShowBoard(const std::vector<Ref<Sprite>>& up, const std::vector<Ref<Sprite>>& down,
                            const BoardPictures& names) {
  // The board is built from the proxy's history at the moment of the call, so it has to be called
  // again after the history changes.
  if (proxy()) ShowTwoRowBoard(setup_, proxy()->historyResultList, up, down, names);
}

void WheelWindow::RefreshLanguage() {
  if (standing_) standing_->RefreshLanguage();
}

// The strings are what templates and scripts look up. A member can be renamed freely, but a
// changed string breaks the binding that uses it.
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
  // Scripts may read this on a table without a standing list and then get 0; the button below
  // gives an empty reference.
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

// Registers the part types that the window's fields refer to and sets the scene to show whole
// chips. The window's own class and the standing list are not among them.
void AddWheelTableParts(Types& types, std::string_view scene) {
  types.Add<WheelAreas, WheelBetControls, WheelResultScreen, ChipFlights, WheelPlayerPlate>();
  ChipFormat::ShowWholeChipsIn(scene);
}

}  // namespace hall
