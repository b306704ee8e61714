// The controller of a fishing scene, for the whole stay in a room: it joins and leaves, steps fish and then
// bullets, hands the server's pushes on, keeps what seats and skills share, and watches for an idle player.
//
// A game gives:
//   MakeSetup()             its `FishingSetup`: bundle, name, the seats' aim points, its tables of fish,
//                           weapons, skills and buffs, and how a locked shot hits;
//   AddFishManager(holder)  adds its `FishManager`, whose `AddView` gives each fish the game's `FishView`;
//   ShowRoom(reply)         shows its window (a `FishingWindow`, whose seats are `FishingSeat`s) with
//                           the reply's players, and calls OnUIShow before they are seated;
//   DeleteFish(push)        the show of a catch, then the fish's removal from the sea; it sees each fish's
//                           catch once (`TakeCatch`).
// It may override:
//   OnStart()               call the base's first, after which `sea()` and the managers are there;
//   SpawnFishRes, OnAsyncFishes, ChangeAllFishPlaySpeed  call the base's, before or after its own;
//   Leave()                 call the base's last: it goes back to the lobby;
//   OnReturn()              ends what it shows under way when a rejoin's room data comes (the base ends
//                           the banners);
//   OnBackgroundTouched()   what a tap on the open sea does; by default it only notes it.
// The order of the calls: OnCreate (MakeSetup, the seats' states, the sea fitted to the screen); OnStart
// (AddFishManager, the bullets, the chips, the proxy and the mediator, then the join, asked again every 3 s
// until answered); JoinRoomRes (the server's clock, OnReturn after a cut, ShowRoom, the idle watch); the
// snapshot, to which the sea keeps; then each frame the fish, then the bullets, and the pushes as they come;
// QuitRoomRes or Leave last.
// From its `Register` function a game hands the layers below what they keep for it: the name scripts know
// its bundle by, and whether its chip figures show fractions (see CatchFish's).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/scene/component.h"
#include "games/common/table_join.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/room/told_once.h"
#include "games/fishing/common/view/touch.h"
#include "net/awaited.h"
#include "ui/windows/role_scope.h"

namespace hall {

namespace pb {
class CatchFish_AsyncFishesRes;
class CatchFish_ChangeAllFishPlaySpeed;
class CatchFish_JoinRoomRes;
class CatchFish_PlayerFireReq;
class CatchFish_PlayerFireRes;
class CatchFish_PlayerHitRes;
class CatchFish_PlayerLockFishRes;
class CatchFish_QuitRoomRes;
class CatchFish_RemoveFishRes;
class CatchFish_UpdatePlayer;
class CatchFish_PlayerUseSkillRes;
class CatchFish_PlayerElectromFireRes;
class CatchFish_ElectromBeginRes;
class CatchFish_PlayerSuperFireReq;
class CatchFish_PlayerSuperFireRes;
class CatchFish_SuperBeginRes;
class CatchFish_SuperBombRes;
class CGameShortDataRes;
class SASeaKingFireStorm;
class SASeaKingFishAttack;
}  // namespace pb

class CFBulletMgr;
class ChipPool;
class FishManager;
class FishingSeat;
class FishingWindow;
class SpecialGun;

struct SeatState {
  void DropLock() { LockBigFishConfigId = LockSpecialFishConfigId = kNoFish; }
  // 0 or less for none.
  int64_t LockedFish() const {
    return LockBigFishConfigId > 0 ? LockBigFishConfigId : LockSpecialFishConfigId;
  }

  float skillSpeed = 1;      // The factor on the fire interval.
  float skillShootTime = 0;  // Not 0 while it fires by itself.
  int64_t LockBigFishConfigId = kNoFish;
  int64_t LockSpecialFishConfigId = kNoFish;
};

class FishingGame : public Component, public SeaTouchTarget {
 public:
  FishingGame();
  ~FishingGame() override;

  // The running scene's, or null.
  static FishingGame* Current() { return The<Ref<FishingGame>>(); }

  const FishingSetup& setup() const { return setup_; }
  FishManager& fishMgr() const { return *fishMgr_; }
  Sea& sea() const;
  CFBulletMgr& bulletMgr() const { return *bulletMgr_; }
  ChipPool& chipPool() const { return *chipPool_; }
  // Where fish swim, in the server's orientation.
  Object& fishRoot() const { return *fishRoot_; }
  // Null until it is shown, and again once the player has left.
  FishingWindow* window() const;
  // Null for a player without a seat.
  FishingSeat* GetPlayer(int id) const;
  SeatState& seatState(int seat) { return seatStates_.at(static_cast<size_t>(seat)); }
  SeatState& ownSeatState() { return seatState(mSeat); }

  void JoinRoomReq();
  void QuitRoomReq();
  void PlayerFireReq(const pb::CatchFish_PlayerFireReq& request);
  // Asks only for a fish that is on the screen, or for none.
  void PlayerLockFishReq(int64_t fish_gid);
  void PlayerUseSkillReq(int skillID);
  void RequestShootSuperBullet(const pb::CatchFish_PlayerSuperFireReq& request);
  // The player's auto-fire goes off, and their lock.
  void OnCancelSkill();
  // Back to the lobby at once, with or without a window.
  virtual void Leave();
  // Ends the talk with the server.
  void RemoveRoles() { roles_.Clear(); }

  // The mediator's calls.
  void JoinRoomRes(const pb::CatchFish_JoinRoomRes& reply);
  // The sea as the server had it when it seated the player: taken once for each join, by `OnAsyncFishes`,
  // in place of the bullets in flight.
  void TakeSnapshot(const pb::CatchFish_AsyncFishesRes& snapshot);
  void QuitRoomRes(const pb::CatchFish_QuitRoomRes& reply);
  // Fish come, but none caught already, however late its spawn is told. The rest go to `SpawnFishRes`.
  void TakeSpawn(const pb::CatchFish_SpawnFishRes& push);
  virtual void SpawnFishRes(const pb::CatchFish_SpawnFishRes& push);
  void PlayerFireRes(const pb::CatchFish_PlayerFireRes& shot);
  void UpdatePlayer(const pb::CatchFish_UpdatePlayer& push);
  // A catch, told once: a fish caught already (a copy of its catch, or a late one) is nobody's again, and a
  // catch of none but such fish changes nothing. What is left goes to `DeleteFish`.
  void TakeCatch(const pb::CatchFish_RemoveFishRes& push);
  virtual void DeleteFish(const pb::CatchFish_RemoveFishRes& push) = 0;
  void PlayerHitRes(const pb::CatchFish_PlayerHitRes& push);
  virtual void ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push);
  void OnPlayerLockFishRes(const pb::CatchFish_PlayerLockFishRes& reply);
  // The server's word on a player's auto-fire, in a game that reports it.
  void OnAutoAttack(const pb::CatchFish_PlayerUseSkillRes& reply);
  void OnUseSkillSuccess();
  virtual void OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot);
  void UpdateUserData(const pb::CGameShortDataRes& data);
  // The super bullet: the server loads a seat's drill, fires it and makes it burst.
  void OnShootSuperBegin(const pb::CatchFish_SuperBeginRes& push);
  void OnShootSuperBullet(const pb::CatchFish_PlayerSuperFireRes& push);
  void OnShootSuperBomb(const pb::CatchFish_SuperBombRes& push);
  // Whether the answer to a lent gun's shot can be taken; the seat's own gun asks the server when it cannot.
  static bool TakesLentAnswer(FishingSeat& seat, SpecialGun& gun, int ret, float angle);
  // The other special weapons, for a game that has them.
  virtual void OnFireStormEvent(const pb::SASeaKingFireStorm&) {}
  virtual void OnBeginElecStormBullet(const pb::CatchFish_ElectromBeginRes&) {}
  virtual void OnShootElecStormBullet(const pb::CatchFish_PlayerElectromFireRes&) {}
  // The fish that strike back do, at the server's word, and pay the player at their places: each once,
  // however often the strike is told. What is left goes to `OnBegiFishAttack`.
  void TakeAttack(const pb::SASeaKingFishAttack& push);
  virtual void OnBegiFishAttack(const pb::SASeaKingFishAttack&, std::span<SeaFish* const> /*striking*/) {}
  void RefreshLanguage();

  void OnBackgroundTouched() override { pointObjects = "bg"; }
  void OnFishTouched(SeaFish& fish) override;

  static void Describe(Type<FishingGame>& type);

  int mSeat = 0;                         // The player's own.
  int64_t currentLockFishGID = kNoFish;  // What the player's shots carry.
  int64_t currentAutoState = -1;         // 1 while the player's auto-fire is on, in a game that reports it.
  bool canFire = true;                   // False during a warning.
  std::string pointObjects;              // What was touched last: "bg" or "fish".

 protected:
  virtual FishingSetup MakeSetup() const = 0;
  virtual FishManager& AddFishManager(Object& holder) = 0;
  // Shows the window with the reply's players, and calls `OnUIShow` before they are seated.
  virtual void ShowRoom(const pb::CatchFish_JoinRoomRes& reply) = 0;
  void OnUIShow(FishingWindow* window);
  // A rejoin's room data has come while the room is shown: the server's word on the table follows (its
  // players and their chips, then its sea), and what was under way at the cut is over. Call the base's.
  virtual void OnReturn();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ResetSeatStates();
  void RestartIdleWatch();
  void StopIdleWatch();
  void ShowQuitAlert(int secondsLeft);
  void PressReturn();
  void CheckFocusAndPause();
  // Each seat of that player shows whether its shots come by themselves.
  void ShowAutoState(int playerID, bool on) const;
  void SendJoinRoomReq();
  // Whether a join's answer has the player at one of the table's seats.
  bool SeatsThePlayer(const pb::CatchFish_JoinRoomRes& reply) const;
  // After the snapshot: a seat's lock on a fish that is gone lets go.
  void DropLostLocks();

  FishingSetup setup_;
  Ref<Object> fishRoot_, bulletRoot_;
  Ref<FishManager> fishMgr_;
  std::unique_ptr<CFBulletMgr> bulletMgr_;
  std::unique_ptr<ChipPool> chipPool_;
  Ref<FishingWindow> window_;
  RoleScope roles_;
  TableJoin join_{*this, [this] { SendJoinRoomReq(); }};
  std::vector<SeatState> seatStates_;
  std::optional<double> idleSince_;   // In frame time; none while the watch is off.
  std::optional<int64_t> awaySince_;  // In milliseconds of the wall clock.
  Awaited<> sea_;                     // one snapshot for the last join request
  // The player's own lock requests that wait for their answers, with the fish that each asked for (-1 to
  // let go).
  Awaited<std::monostate, int64_t> locks_;
  // Whether a shot is told for the first time: by its reply's command, its player and the server's id of
  // its bullet (0 where the server gives none, which cannot be told from a copy).
  bool FirstTelling(MsgID reply, int playerID, int64_t bulletGID);
  // A message that names what cannot be (a cannon or a kind of fish that no table holds, a heading that is
  // no number, chips below nothing) is refused whole, with a log line, before anything of it counts as told,
  // so that the server's real one is taken.
  bool PossibleShot(const pb::CatchFish_PlayerFireRes& shot) const;
  static bool PossibleCatch(const pb::CatchFish_RemoveFishRes& push);
  bool PossibleSpawn(const pb::CatchFish_SpawnFishRes& push) const;

  // The fish caught lately, the strikes lately told (a fish's, for a player, of a figure), and the shots.
  ToldOnce<int64_t> caught_;
  ToldOnce<std::tuple<int64_t, int, int64_t>> strikes_;
  ToldOnce<std::tuple<MsgID, int, int64_t>> shots_;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace hall
