// The server of a fishing game. Each player gets a table of their own, which waits a while for them when
// their connection breaks. Journeys steer it through controls that begin with the game's name:
//
//   sandbox.catchfish { calm = true, luck = 1000, seat = 2 }
//   sandbox.seaking { lose_lent_shot = true }   -- the player's next lent shot is played, its answer lost
//
//   sandbox.catchfish_spawn { id = 3, tag = 4, from = {200, 400}, to = {1400, 400}, speed = 20 }
//     gives the fish's gid; `via = { {x, y}, ... }` adds the controls of a curve
//
//   sandbox.catchfish_event { name = "boss" }   -- or "tide"
//   sandbox.catchfish_catch { tag = 3, gids = { gid, ... }, chips = 500, specialType = 7 }
//     pushes the player's catch of those fish, each paying `chips` thousandths, the first of that
//     special type; with `player = id`, that seated house player's catch, which their own balance shows
//   sandbox.catchfish_sea {}
//     gives the gids of what swims at the player's table, `swimming`, and of the bosses on their way,
//     `staged`, and the gun lent to the player and not fired yet, `lent` ("drill" or "eel")
//   sandbox.seaking_event { name = "drill", house = true }
//     lends the player, or a house player who uses it by itself, a special weapon: "drill", "eel",
//     "firestorm", or "attack", which takes `chips = 500`
//
// A game that is not listed opens when a journey first sets its rules, and that control gives its port:
//
//   local port = sandbox.skeletonfish { calm = true }.port
#pragma once

#include <map>
#include <memory>

#include "sandbox/feature.h"
#include "sandbox/games/fishing/common/sea_table.h"

namespace hall::sandbox {

class SeaServer : public Feature {
 public:
  struct Game {
    std::string mode;
    std::string tablePrefix;  // Before "FishTable", "WeaponTable" and "BuffTable".
    std::span<const Vec2> seatPoints;
    // A second set of rooms, on a server of its own.
    std::string otherMode = {};
    // Fish that swim in this long after their push.
    std::span<const int> stageBosses = {};
    // Whether a buff fish is caught first and its buff's catch comes after, and how many buffs there are.
    bool heldBuffs = false;
    int buffTags = 4;
    // The mode of the rooms that it seats players in, when they are another game's.
    std::string roomMode = {};
    // False: the game opens when a journey first asks for it, so that the lobby never lists it.
    bool listed = true;
    // The drill, the storms and the attack of the fish `attacker`.
    bool specialWeapons = false;
    int attacker = -1;
    bool reportsAutoFire = false;
    // How many house players sit with the player at first, and the special type that a catch has now and
    // then (0 for none).
    int houseSeats = 2;
    int occasionalSpecialType = 0;
  };

 protected:
  SeaServer(Sandbox& sandbox, const Game& game);
  // A game of four seats, named as its tables are, whose buffs 1 to `buffTags` catch after their fish.
  static Game HeldBuffGame(std::string mode, int buffTags);

 private:
  struct Stay {
    std::unique_ptr<SeaTable> table;
    Server* server = nullptr;
    double lastSeen = 0;
  };

  Server& Open();
  void OnJoin(Client& client, const pb::CatchFish_JoinRoomReq& request);
  void OnQuit(Client& client);
  void OnFire(Client& client, const pb::CatchFish_PlayerFireReq& request);
  void OnLock(Client& client, const pb::CatchFish_PlayerLockFishReq& request);
  void OnSkill(Client& client, const pb::CatchFish_PlayerUseSkillReq& request);
  void OnSuperFire(Client& client, const pb::CatchFish_PlayerSuperFireReq& request);
  void OnElecStormFire(Client& client, const pb::CatchFish_PlayerElectromFireReq& request);
  SeaTable* TableOf(Client& client);
  void Step();

  void SetRules(const Value& given);
  int64_t SpawnOne(const Value& given);
  void StartEvent(const Value& given);
  void PushCatch(const Value& given);

  const std::string mode_, otherMode_, roomMode_;
  Server* server_ = nullptr;
  SeaRules rules_;
  std::map<int32_t, Stay> stays_;  // By account id.
  std::map<int32_t, bool> autoFiring_;
  TimerId stepper_ = 0;
};

}  // namespace hall::sandbox
