// How a fishing game talks to its server. Requests run controller, notification, command, proxy; replies and
// pushes run proxy, notification, mediator, controller. The controller registers both roles under its game's
// names.
#pragma once

#include <utility>

#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

class FishingGame;
struct FishingSetup;
class FishingSimulator;

namespace pb {
class CatchFish_JoinRoomRes;
class CatchFish_QuitRoomRes;
class CatchFish_PlayerFireRes;
class CatchFish_PlayerUseSkillRes;
class CatchFish_RemoveFishRes;
class CatchFish_SpawnFishRes;
class SASeaKingFireStorm;
}  // namespace pb

namespace FishingNoti {
inline constexpr char JOINROOM_REQ[] = "CATCHFISH_JOINROOM_REQ";
inline constexpr char QUITROOM_REQ[] = "CATCHFISH_QUITROOM_REQ";
inline constexpr char PLAYER_FIRE_REQ[] = "CATCHFISH_PLAYER_FIRE_REQ";
inline constexpr char PLAYER_LOCKFISH_REQ[] = "CATCHFISH_PLAYER_LOCKFISH_REQ";

inline constexpr char JOINROOM_RES[] = "CATCHFISH_JOINROOM_RES";
inline constexpr char QUITROOM_RES[] = "CATCHFISH_QUITROOM_RES";
inline constexpr char SPAWN_FISH[] = "CATCHFISH_SPAWN_FISH";
inline constexpr char PLAYER_FIRE_RES[] = "CATCHFISH_PLAYER_FIRE_RES";
inline constexpr char UPDATEPLAYER[] = "CATCHFISH_UPDATEPLAYER";
inline constexpr char DELETE_FISH[] = "CATCHFISH_DELETE_FISH";
inline constexpr char PLAYER_HIT_RES[] = "CATCHFISH_PLAYER_HIT_RES";
inline constexpr char CHANGE_ALL_FISH_PLAYSPEED[] = "CATCHFISH_CHANGE_ALL_FISH_PLAYSPEED";
inline constexpr char PLAYER_LOCKFISH_RES[] = "CATCHFISH_PLAYER_LOCKFISH_RES";
inline constexpr char USESKILL_SUCCESS[] = "CATCHFISH_USESKILL_SUCCESS";
inline constexpr char ASYNC_FISHES[] = "CATCHFISH_ASYNC_FISHES";
inline constexpr char AUTO_ATTACK[] = "CATCHFISH_AUTO_ATTACK";
// Those of the special weapons.
inline constexpr char SUPERFIRE_BEGIN[] = "CATCHFISH_SUPERFIRE_BEGIN";
inline constexpr char SUPERFIRE_BOMB[] = "CATCHFISH_SUPERFIRE_BOMB";
inline constexpr char SUPERFIRE_RES[] = "CATCHFISH_SUPERFIRE_RES";
inline constexpr char FIRE_STORM[] = "CATCHFISH_FIRE_STORM";
inline constexpr char ELECTSTORMFIRE_RES[] = "CATCHFISH_ELECTSTORMFIRE_RES";            // The storm begins.
inline constexpr char ELECTSTORMSTARTFIRE_RES[] = "CATCHFISH_ELECTSTORMSTARTFIRE_RES";  // Its shot.
inline constexpr char FISH_ATTACK[] = "CATCHFISH_FISH_ATTACK";
}  // namespace FishingNoti

class FishingProxy : public NetProxy {
 public:
  explicit FishingProxy(const FishingSetup& setup);

  void OnRegister() override;

  void OnJoinRoomReq(const pb::Message& request);
  void OnQuitRoomReq(const pb::Message& request);
  void OnPlayerFireReq(const pb::Message& request);
  void OnPlayerLockFishReq(const pb::Message& request);
  void PlayerUseSkillReq(const pb::Message& request);
  void OnPlayerSuperFireReq(const pb::Message& request);
  void OnPlayerElecStormReq(const pb::Message& request);

  // The game's handlers of what the server says, which the offline stand-in calls too.
  void OnJoinRoomRes(const pb::CatchFish_JoinRoomRes& reply);
  void OnPlayerFireRes(const pb::CatchFish_PlayerFireRes& reply);
  void OnSpawnFishRes(const pb::CatchFish_SpawnFishRes& push);

  // While a fire storm is on, what the player's catches have won in it, in thousandths: each catch counted
  // once, as the controller takes it.
  void CountInStorm(const pb::CatchFish_RemoveFishRes& push);
  bool iFireStrom = false;
  int64_t fireStromTotalNum = 0;

 private:
  // The scene's stand-in, while the game's offline switch is on.
  FishingSimulator* Offline() const;
  void OnQuitRoomRes(const pb::CatchFish_QuitRoomRes& reply);
  void PlayerUseSkillRes(const pb::CatchFish_PlayerUseSkillRes& reply);
  void OnFireStormEvent(Received<pb::SASeaKingFireStorm> push);

  // A request of the player's own goes out, and one reply of its kind (its command, and the skill of a
  // skill's request) is taken for it (net/awaited.h); other players' replies pass. Each join starts afresh,
  // as nothing asked before it is answered after it. A lock's reply is taken by the controller, which
  // keeps the fish that each lock asked for.
  void Asked(MsgID reply, int kind = 0);
  bool Answers(int playerId, MsgID reply, int kind = 0);
  // Relays a reply whose player is named by `playerid` unless it is the player's own and nothing waits for
  // it.
  template <class Message, const char* kNotification, MsgID kReply>
  void RelayAnswer(Received<Message> reply);

  const FishingSetup& setup_;
  Awaited<std::pair<MsgID, int>> awaited_;
};

// Hands a request to the fishing proxy that is registered, if one is.
class CatchFishCommand : public Command {
 public:
  static void Register();

  void Execute(const Notification& notification) override;
};

class FishingMediator : public Mediator {
 public:
  explicit FishingMediator(FishingGame& controller);

 private:
  template <class Message>
  void Route(std::string_view notification, void (FishingGame::*reaction)(const Message&));

  FishingGame& controller_;
};

}  // namespace hall
