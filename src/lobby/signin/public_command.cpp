/*
 * Maps each connection notification to a method of Reconnection, the shared object that keeps the
 * attempt counts and the waiting gate request between commands. A lost connection is closed and
 * opened again, and its outcome returns as another notification, which drives the next step. The
 * gate needs two successes, the connection and then the login, before the waiting request is sent;
 * the game connection needs only the first. Giving up resets the count, so a later round starts
 * afresh.
 */
#include "lobby/signin/public_command.h"

#include <optional>
#include <utility>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/flow/scene_change.h"
#include "core/services/time_manager.h"
#include "lobby/signin/login.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "net/heartbeat.h"
#include "net/net_proxy.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kGateRetries = 1;
constexpr int kGameRetries = 2;
constexpr float kGateRetrySecondsInGame = 5;

constexpr int kReconnecting = 2015;
constexpr int kReauthenticationSilent = 2016;
constexpr int kGateLost = 2028;
constexpr int kReauthenticationRefused = 2921;
constexpr int kRejoinFailed = 30011;
constexpr int kGameUnreachable = 33027;
constexpr int kGameLost = 34001;

// What lasts from one of the short-lived commands to the next.
class Reconnection : public Tracked {
 public:
  // The session is over: nothing that waits for it may reach the next one.
  void Reset() {
    Expire();
    tempSendMsgObj.reset();
    connections().gameSendMsgObjList.clear();
    autoConnectTime = autoConnectGameTime = 0;
  }

  void closeHeartAndReconnectGate() {
    PublicProxy::Ins().DisconnectLogic();
    ConnectionLogic();
  }

  void ReconnectGateSoon() {
    TimeManager::frameTimer()->add(1, 1, {*this, &Reconnection::closeHeartAndReconnectGate});
  }

  // Being connected is not yet being signed in, so the waiting request stays where it is until
  // GateLoginSuccess.
  void ConnectGateSuccess() {
    autoConnectTime = 0;
    if (globals().IsLobby() || globals().IsGameMode()) PublicProxy::Ins().ReConnectLoginReq();
    if (!globals().IsLobby()) return;
    // The old waiting screen gives way to one whose time-out offers to authenticate again.
    prompts::StopWaiting();
    const auto offerRetry = [this] { OfferRetry(kReauthenticationSilent, &Reconnection::Reauthenticate); };
    UIManager::Ins().ShowWaitting(LanUtil::getValue(kReconnecting), {*this, offerRetry});
  }

  void GateLoginSuccess() {
    // In a game the waiting screen is left alone, since ConnectionGame may have raised it for the
    // other connection.
    if (!globals().IsGameMode()) prompts::StopWaiting();
    autoConnectTime = 0;
    // The slot is emptied before sending, so the next gate login does not send the same request
    // twice.
    const auto waiting = std::exchange(tempSendMsgObj, {});
    if (waiting) NetProxy::gate().SendMsg(waiting->Cmd, waiting->Msg);
    // The receipt whose verification was under way at the cut; a verification that waited is that one.
    if (!waiting || waiting->Cmd != MsgID::MSGID_RECHARGEVER_REQ) PublicProxy::Ins().VerifyKeptReceipt();
  }

  void GateLoginFail() { PauseGateAttempts(kReauthenticationRefused); }

  void closeHeartAndReconnectPVP() {
    // Once the watch has ended, a break of the game connection starts nothing.
    if (!isStarListenrGameNetWork) return;
    UIManager::Ins().HidePopUp();
    PublicProxy::Ins().DisconnectGame();
    ConnectionGame();
  }

  void ConnectGameSuccess() {
    autoConnectGameTime = 0;
    GamePing::CanSend(true);
    prompts::CloseAll();
    // The list is swapped out first, so a packet queued during the loop lands in the new list and
    // does not disturb the iteration. Packets leave in the order in which they were queued.
    for (const Packet& packet : std::exchange(connections().gameSendMsgObjList, {})) {
      NetProxy::game().SendMsg(packet.Cmd, packet.Msg);
    }
  }

  void StopListenerGameNetwork() {
    // Cleared before the disconnection, so that a break reported because of it is not answered
    // with a reconnection.
    isStarListenrGameNetWork = false;
    prompts::CloseAll();
    PublicProxy::Ins().DisconnectGame();
    connections().gameSendMsgObjList.clear();
  }

  void EnterBaccratFailed() {
    prompts::CloseAll();
    prompts::Toast(kRejoinFailed);
  }

  // The one gate request that waits; a newer one takes its place.
  std::optional<Packet> tempSendMsgObj;
  // True from the beginning, so game connections are watched even before StartListenerGameNetWork
  // is first called.
  bool isStarListenrGameNetWork = true;

 private:
  void OfferRetry(int message, void (Reconnection::*retry)()) {
    prompts::OfferRetry(message, {*this, retry}, {SceneChange::Ins(), &SceneChange::BackToAutoUpdate});
  }

  // With one retry allowed, the first loss finds 0, raises it to 1 and connects. If that fails,
  // the count is no longer below the limit, and the waiting request is dropped before the pause. A
  // refused login goes to the pause directly and keeps its request.
  void ConnectionLogic() {
    if (autoConnectTime < kGateRetries) {
      ++autoConnectTime;
      return Login::Ins().connectLogic();
    }
    tempSendMsgObj.reset();
    PauseGateAttempts(kGateLost);
  }

  // The lobby asks the player. A game is not interrupted, and tries again by itself.
  void PauseGateAttempts(int message) {
    // Back at zero, each later round has its one attempt again. In a game that means one attempt,
    // a pause and another attempt, with no limit on the rounds. Outside both the lobby and a game,
    // nothing more is scheduled.
    autoConnectTime = 0;
    if (globals().IsLobby()) {
      prompts::CloseAll();
      OfferRetry(message, &Reconnection::RetryGate);
    } else if (globals().IsGameMode()) {
      TimeManager::clockTimer()->add(kGateRetrySecondsInGame, 1, {*this, &Reconnection::ConnectionLogic});
    }
  }

  void RetryGate() {
    autoConnectTime = 0;
    ConnectionLogic();
  }

  // If the gate is still connected, only the login is repeated; otherwise the connection itself is
  // rebuilt.
  void Reauthenticate() {
    if (NetProxy::gate().IsConnected()) return ConnectGateSuccess();
    Log::Error("error11111111:mGateConManager is not connected!");
    closeHeartAndReconnectGate();
  }

  // Two losses raise the count to 1 and 2 and connect each time; the third gives up. The lobby
  // then gets only a toast, while elsewhere a dialog can start a new round.
  void ConnectionGame() {
    prompts::WaitQuietly();
    if (autoConnectGameTime < kGameRetries) {
      ++autoConnectGameTime;
      return PublicProxy::Ins().ConnectGame();
    }
    autoConnectGameTime = 0;
    prompts::CloseAll();
    if (globals().IsLobby()) return prompts::Toast(kGameUnreachable);
    OfferRetry(kGameLost, &Reconnection::closeHeartAndReconnectPVP);
  }

  // Attempts in a row.
  int autoConnectTime = 0;
  int autoConnectGameTime = 0;
};

// Register and Execute both read this table, so a new row binds its notification and handles it
// too.
constexpr std::pair<std::string_view, void (Reconnection::*)()> kActions[] = {
    {NotiConst::gate_connect_break, &Reconnection::closeHeartAndReconnectGate},
    {NotiConst::gate_connect_failure, &Reconnection::closeHeartAndReconnectGate},
    {NotiConst::gate_connect_timeout, &Reconnection::closeHeartAndReconnectGate},
    {NotiConst::need_connect_gate, &Reconnection::closeHeartAndReconnectGate},
    {NotiConst::gate_connect_pingovertime, &Reconnection::ReconnectGateSoon},
    {NotiConst::gate_connect_success, &Reconnection::ConnectGateSuccess},
    {NotiConst::gate_login_success, &Reconnection::GateLoginSuccess},
    {NotiConst::gate_login_fail, &Reconnection::GateLoginFail},
    {NotiConst::game_connect_break, &Reconnection::closeHeartAndReconnectPVP},
    {NotiConst::game_connect_failure, &Reconnection::closeHeartAndReconnectPVP},
    {NotiConst::game_connect_timeout, &Reconnection::closeHeartAndReconnectPVP},
    {NotiConst::game_ping_timeout, &Reconnection::closeHeartAndReconnectPVP},
    {NotiConst::game_connect_success, &Reconnection::ConnectGameSuccess},
    {NotiConst::game_rejoinroom_fail, &Reconnection::EnterBaccratFailed},
    {NotiConst::fightendEvent, &Reconnection::StopListenerGameNetwork},
};

}  // namespace

void PublicCommand::Register(Types& types) {
  types.Declare<PublicCommand>().OFFER(PublicCommand, StartListenerGameNetWork);
  for (const auto& [name, action] : kActions) facade().RegisterCommand<PublicCommand>(name);
  lobbyHooks().resumedInGame.Add(lobbyHooks(), &StartListenerGameNetWork);
  lobbyHooks().returningToStartUp.Add(lobbyHooks(), [] { The<Reconnection>().Reset(); });
}

void PublicCommand::StartListenerGameNetWork() { The<Reconnection>().isStarListenrGameNetWork = true; }

void PublicCommand::Execute(const Notification& notification) {
  Reconnection& reconnection = The<Reconnection>();
  // Stored before the action runs, so that a request that arrives with its notification is already
  // waiting when the gate login succeeds. A notification without a packet leaves an earlier
  // request in place.
  if (const Packet* request = notification.body.Get<Packet>()) reconnection.tempSendMsgObj = *request;
  for (const auto& [name, action] : kActions) {
    if (name == notification.name) (reconnection.*action)();
  }
}

}  // namespace hall
