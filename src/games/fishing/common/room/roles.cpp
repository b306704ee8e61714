/*
 * Carries a fishing game's traffic between its controller and the server. A request notification
 * is matched by name in CatchFishCommand and becomes a call on FishingProxy, which sends it;
 * replies come in through the handlers bound in OnRegister, leave as notifications, and are turned
 * by FishingMediator into calls on the controller. The proxy notes the player's own shots, skills
 * and special shots in `awaited_`, and stops a reply to the player that matches no note. A join
 * clears those notes, so it has to come before the shots. With the offline switch on, joins and
 * shots go to the scene's simulator, which answers through the same handlers.
 */
#include "games/fishing/common/room/roles.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "games/common/back_in_lobby.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/room/simulator.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "protocol/games/fishing.pb.h"
#include "protocol/lobby/player.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace FishingNoti;

// The one reply whose success is not the usual code.
constexpr int kSkillGranted = 1;

// Register and Execute both walk this table, so a name added here is registered and dispatched
// alike. The requests for skills, super bullets and electric storms have no entry: this command
// does not reach them.
constexpr std::pair<std::string_view, void (FishingProxy::*)(const pb::Message&)> kRequests[] = {
    {JOINROOM_REQ, &FishingProxy::OnJoinRoomReq},
    {QUITROOM_REQ, &FishingProxy::OnQuitRoomReq},
    {PLAYER_FIRE_REQ, &FishingProxy::OnPlayerFireReq},
    {PLAYER_LOCKFISH_REQ, &FishingProxy::OnPlayerLockFishReq},
};

}  // namespace

// The setup is kept by reference, so it must outlive the proxy.
FishingProxy::FishingProxy(const FishingSetup& setup) : NetProxy(setup.ProxyName()), setup_(setup) {}

// A reply that needs a check or a decision gets a handler of its own; the others are relayed as
// they are, under the notification named in the template argument.
void FishingProxy::OnRegister() {
  using enum MsgID;
  using Self = FishingProxy;
  Handle(game(), MSGID_CATCHFISH_JOIN_ROOM_RES, &Self::OnJoinRoomRes);
  Handle(game(), MSGID_CATCHFISH_QUIT_ROOM_RES, &Self::OnQuitRoomRes);
  Handle(game(), MSGID_CATCHFISH_SPAWN_FISH_RES, &Self::OnSpawnFishRes);
  Handle(game(), MSGID_CATCHFISH_PLAYER_FIRE_RES, &Self::OnPlayerFireRes);
  Handle(game(), MSGID_CATCHFISH_UPDATE_PLAYER_RES, &Self::Relay<pb::CatchFish_UpdatePlayer, UPDATEPLAYER>);
  Handle(game(), MSGID_CATCHFISH_DELETE_FISH_RES, &Self::Relay<pb::CatchFish_RemoveFishRes, DELETE_FISH>);
  Handle(game(), MSGID_CATCHFISH_PLAYER_HIT_RES, &Self::Relay<pb::CatchFish_PlayerHitRes, PLAYER_HIT_RES>);
  Handle(game(), MSGID_CATCHFISH_CHANGE_ALL_FISH_PLAYSPEED,
         &Self::Relay<pb::CatchFish_ChangeAllFishPlaySpeed, CHANGE_ALL_FISH_PLAYSPEED>);
  Handle(game(), MSGID_CATCHFISH_USE_SKILL_RES, &Self::PlayerUseSkillRes);
  Handle(game(), MSGID_CATCHFISH_LOCK_FISH_RES,
         &Self::Relay<pb::CatchFish_PlayerLockFishRes, PLAYER_LOCKFISH_RES>);
  Handle(game(), MSGID_CATCHFISH_ASYNC_FISHES_RES, &Self::Relay<pb::CatchFish_AsyncFishesRes, ASYNC_FISHES>);
  // A game without special weapons binds none of the messages below. The mediator listens for
  // their notifications all the same, but this proxy then sends none of them on arrival.
  if (!setup_.specialWeapons) return;
  // The id stands here twice: once to bind the message, once as the key looked up among the notes.
  // The second must be the id that OnPlayerSuperFireReq notes, or the player's own replies would
  // be dropped.
  Handle(game(), MSGID_CATCHFISH_SUPER_FIRE_RES,
         &Self::RelayAnswer<pb::CatchFish_PlayerSuperFireRes, SUPERFIRE_RES, MSGID_CATCHFISH_SUPER_FIRE_RES>);
  Handle(game(), MSGID_CATCHFISH_SUPER_BGIN_RES, &Self::Relay<pb::CatchFish_SuperBeginRes, SUPERFIRE_BEGIN>);
  Handle(game(), MSGID_CATCHFISH_SUPER_BOMB_RES, &Self::Relay<pb::CatchFish_SuperBombRes, SUPERFIRE_BOMB>);
  Handle(game(), MSGID_CATCHFISH_FIRE_STROM_RES, &Self::OnFireStormEvent);
  Handle(game(), MSGID_CATCHFISH_ELECSTORM_BGIN_RES,
         &Self::Relay<pb::CatchFish_ElectromBeginRes, ELECTSTORMFIRE_RES>);
  Handle(game(), MSGID_CATCHFISH_ELECSTORM_FIRE_RES,
         &Self::RelayAnswer<pb::CatchFish_PlayerElectromFireRes, ELECTSTORMSTARTFIRE_RES,
                            MSGID_CATCHFISH_ELECSTORM_FIRE_RES>);
  Handle(game(), MSGID_CATCHFISH_ATTACKFISH_ATTACK_RES, &Self::Relay<pb::SASeaKingFishAttack, FISH_ATTACK>);
}

// What the player wins in a fire storm is counted, for the log at its end.
void FishingProxy::CountInStorm(const pb::CatchFish_RemoveFishRes& push) {
  if (!iFireStrom || push.iplayerid() != AccountUtil::UserID()) return;
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    // The room left is compared, not the sum, which could itself overflow. With the total 5 below
    // INT64_MAX, a win of 5 is added and a win of 6 is skipped whole.
    if (info.getchip() > 0 && fireStromTotalNum <= INT64_MAX - info.getchip())
      fireStromTotalNum += info.getchip();
  }
}

void FishingProxy::OnFireStormEvent(Received<pb::SASeaKingFireStorm> push) {
  // Result 0 turns the storm on and any other turns it off; an empty push leaves the flag alone.
  // This must precede the relay, which moves the push away, and it lets whoever reacts to
  // FIRE_STORM read the new state.
  if (push) iFireStrom = push->iret() == 0;
  Relay<pb::SASeaKingFireStorm, FIRE_STORM>(std::move(push));
}

void FishingProxy::OnPlayerSuperFireReq(const pb::Message& request) {
  // Noted before it is sent, so that its reply cannot arrive to find nothing waiting.
  Asked(MsgID::MSGID_CATCHFISH_SUPER_FIRE_RES);
  game().SendMsg(MsgID::MSGID_CATCHFISH_SUPER_FIRE_REQ, request);
}

void FishingProxy::OnPlayerElecStormReq(const pb::Message& request) {
  Asked(MsgID::MSGID_CATCHFISH_ELECSTORM_FIRE_RES);
  game().SendMsg(MsgID::MSGID_CATCHFISH_ELECSTORM_FIRE_REQ, request);
}

void FishingProxy::Asked(MsgID reply, int kind) { awaited_.Sent({reply, kind}); }

bool FishingProxy::Answers(int playerId, MsgID reply, int kind) {
  // The order matters: another player's reply passes before `awaited_` is touched, so it never
  // uses up a note of the player's own. After one shot, a first reply to the player passes and a
  // second is logged and refused.
  if (playerId != AccountUtil::UserID() || awaited_.Answered({reply, kind})) return true;
  Log::Warn("a reply {} ({}) that no request waits for is left alone", static_cast<int>(reply), kind);
  return false;
}

template <class Message, const char* kNotification, MsgID kReply>
void FishingProxy::RelayAnswer(Received<Message> reply) {
  // An empty reply has no player to check and goes straight on to Relay.
  if (reply && !Answers(reply->playerid(), kReply)) return;
  Relay<Message, kNotification>(std::move(reply));
}

FishingSimulator* FishingProxy::Offline() const {
  // Null tells the callers to use the server. That is the result without a switch, with the switch
  // off, and also, after an error in the log, when the scene has no simulator.
  if (setup_.offlineSwitch.empty() || !globals().Offline(setup_.offlineSwitch)) return nullptr;
  FishingSimulator* simulator = FishingSimulator::Instance();
  if (!simulator)
    Log::Error("{}: the offline switch is on, but the scene holds no stand-in", setup_.offlineSwitch);
  return simulator;
}

void FishingProxy::OnJoinRoomReq(const pb::Message& request) {
  Log::Info("OnJoinRoomReq");
  const auto* join = dynamic_cast<const pb::CatchFish_JoinRoomReq*>(&request);
  // Done ahead of the offline branch, so that a join played offline starts afresh too.
  awaited_.Forget();
  // The return ends the method in either case: offline, a message of another type is dropped
  // rather than sent to the server.
  if (FishingSimulator* simulator = Offline()) return join ? simulator->JoinRoomRequest(*join) : void();
  game().SendMsg(MsgID::MSGID_CATCHFISH_JOIN_ROOM_REQ, request);
}

void FishingProxy::OnQuitRoomReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_CATCHFISH_QUIT_ROOM_REQ, request);
}

void FishingProxy::OnPlayerFireReq(const pb::Message& request) {
  const auto* shot = dynamic_cast<const pb::CatchFish_PlayerFireReq*>(&request);
  // This has to come before the offline branch. The simulator calls OnPlayerFireRes before
  // PlayerFireRequest returns, and that reply would be refused if the shot were not noted yet.
  Asked(MsgID::MSGID_CATCHFISH_PLAYER_FIRE_RES);
  if (FishingSimulator* simulator = Offline()) return shot ? simulator->PlayerFireRequest(*shot) : void();
  game().SendMsg(MsgID::MSGID_CATCHFISH_PLAYER_FIRE_REQ, request);
}

void FishingProxy::OnSpawnFishRes(const pb::CatchFish_SpawnFishRes& push) {
  facade().SendNotification(SPAWN_FISH, push);
}

void FishingProxy::OnPlayerLockFishReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_CATCHFISH_LOCK_FISH_REQ, request);
}

void FishingProxy::PlayerUseSkillReq(const pb::Message& request) {
  // The skill's id is part of the key, so with skills 1 and 3 both asked for, a reply for 3 leaves
  // the note for 1 in place.
  if (const auto* skill = dynamic_cast<const pb::CatchFish_PlayerUseSkillReq*>(&request))
    Asked(MsgID::MSGID_CATCHFISH_USE_SKILL_RES, skill->skillid());
  game().SendMsg(MsgID::MSGID_CATCHFISH_USE_SKILL_REQ, request);
}

void FishingProxy::OnJoinRoomRes(const pb::CatchFish_JoinRoomRes& reply) {
  // A refused join ends here, so listeners may take JOINROOM_RES to mean success.
  if (!CheckResult(reply.iresultid())) return Log::Error("加入捕鱼房间失败");
  Log::Info("加入捕鱼房间{}成功", reply.iroomid());
  facade().SendNotification(JOINROOM_RES, reply);
}

void FishingProxy::OnQuitRoomRes(const pb::CatchFish_QuitRoomRes& reply) {
  if (reply.iresultid() != kResultSuccess) return Log::Error("退出捕鱼房间失败");
  Log::Info("玩家{}退出捕鱼房间成功", reply.iplayerid());
  facade().SendNotification(QUITROOM_RES, reply);
}

void FishingProxy::OnPlayerFireRes(const pb::CatchFish_PlayerFireRes& reply) {
  // The note is taken before the result is read, so that a refused shot uses up its own. Otherwise
  // it would stay behind and let a later, unasked reply through.
  if (!Answers(reply.playerid(), MsgID::MSGID_CATCHFISH_PLAYER_FIRE_RES)) return;
  if (reply.ret() == kResultSuccess) facade().SendNotification(PLAYER_FIRE_RES, reply);
}

void FishingProxy::PlayerUseSkillRes(const pb::CatchFish_PlayerUseSkillRes& reply) {
  if (!Answers(reply.playerid(), MsgID::MSGID_CATCHFISH_USE_SKILL_RES, reply.skillid())) return;
  // Whoever's auto-fire it is, and whatever the server says of it.
  if (setup_.reportsAutoFire && reply.skillid() == SkillType::kAutoFire)
    facade().SendNotification(AUTO_ATTACK, reply);
  if (reply.ret() != kSkillGranted || reply.playerid() != AccountUtil::UserID()) return;
  // The reply names the skill by id, while its kind is a column of its row. An id without a row
  // announces nothing.
  const rows::SkillRow* skill = setup_.skills->FindRecord(reply.skillid());
  if (skill && skill->iskilltype() == SkillType::kSpeed) facade().SendNotification(USESKILL_SUCCESS);
}

void CatchFishCommand::Register() {
  for (const auto& request : kRequests) facade().RegisterCommand<CatchFishCommand>(request.first);
}

void CatchFishCommand::Execute(const Notification& notification) {
  FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>();
  const auto request = notification.body.AsMessage();
  for (const auto& [name, send] : kRequests) {
    // The names in the table differ, so at most one entry matches. Without a registered proxy, or
    // with a body that is no message, the request is dropped silently.
    if (proxy && request && name == notification.name) (proxy->*send)(*request);
  }
}

template <class Message>
void FishingMediator::Route(std::string_view notification, void (FishingGame::*reaction)(const Message&)) {
  // `Message` is deduced from the reaction's parameter. A body that yields no such message is
  // ignored without a word, so the parameter's type must stay the one that the sender puts in the
  // notification.
  Listen(notification, controller_, [this, reaction](const Value& body) {
    if (const auto* message = body.Get<Message>()) (controller_.*reaction)(*message);
  });
}

// The controller is kept by reference and must outlive the mediator.
FishingMediator::FishingMediator(FishingGame& controller)
    : Mediator(controller.setup().MediatorName()), controller_(controller) {
  Listen(NotiConst::game_connect_success, controller, &FishingGame::JoinRoomReq);
  Route(JOINROOM_RES, &FishingGame::JoinRoomRes);
  Route(QUITROOM_RES, &FishingGame::QuitRoomRes);
  Route(SPAWN_FISH, &FishingGame::TakeSpawn);
  Route(PLAYER_FIRE_RES, &FishingGame::PlayerFireRes);
  Route(UPDATEPLAYER, &FishingGame::UpdatePlayer);
  Route(DELETE_FISH, &FishingGame::TakeCatch);
  Route(PLAYER_HIT_RES, &FishingGame::PlayerHitRes);
  Route(CHANGE_ALL_FISH_PLAYSPEED, &FishingGame::ChangeAllFishPlaySpeed);
  Route(PLAYER_LOCKFISH_RES, &FishingGame::OnPlayerLockFishRes);
  // Sent without a body, so it is listened for directly: Route would find no message in it and
  // never call the reaction.
  Listen(USESKILL_SUCCESS, controller, &FishingGame::OnUseSkillSuccess);
  Route(ASYNC_FISHES, &FishingGame::TakeSnapshot);
  Route(AUTO_ATTACK, &FishingGame::OnAutoAttack);
  Route(HubNoti::USER_NEWSHORTDATA_RES, &FishingGame::UpdateUserData);
  Route(SUPERFIRE_BEGIN, &FishingGame::OnShootSuperBegin);
  Route(SUPERFIRE_RES, &FishingGame::OnShootSuperBullet);
  Route(SUPERFIRE_BOMB, &FishingGame::OnShootSuperBomb);
  Route(FIRE_STORM, &FishingGame::OnFireStormEvent);
  Route(ELECTSTORMFIRE_RES, &FishingGame::OnBeginElecStormBullet);
  Route(ELECTSTORMSTARTFIRE_RES, &FishingGame::OnShootElecStormBullet);
  Route(FISH_ATTACK, &FishingGame::TakeAttack);
  Listen(HubNoti::KICKOUTPLAYER_TO_LOBBY, controller, &FishingGame::Leave);
  // Read once, at construction: changing the setting later neither adds nor removes the listener.
  if (controller.setup().leavesInBackground)
    Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, controller, [&controller] {
      SayInLobby(SentBack::BackgroundFromFishing);
      controller.Leave();
    });
  Listen("TAB_LANGUAGE", controller, &FishingGame::RefreshLanguage);
}

}  // namespace hall
