// One player's table: a sea, the house players beside them, and the rule of what is caught. Clients never
// report hits, so it runs the same simulation as they do and rolls for each fish that a bullet meets.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/sea/volley.h"
#include "sandbox/games/fishing/common/waves.h"
#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {

// What all tables of one game share.
struct SeaRules {
  std::vector<const rows::FishRow*> fishes;
  std::vector<const rows::WeaponRow*> weapons;
  std::vector<const rows::BuffRow*> buffs;
  std::span<const Vec2> seatPoints;
  std::span<const int> stageBosses;
  bool heldBuffs = false;
  int buffTags = 4;
  // The guns that the server lends for a shot, and the fire storm; the fish that strikes back, if any.
  bool specialWeapons = false;
  int attacker = -1;
  // Whether shots say if they come by themselves.
  bool reportsAutoFire = false;
  int houseSeats = 2;
  int occasionalSpecialType = 0;

  // Journeys change these.
  bool calm = false;  // Nothing enters, and no house player fires, unless asked for.
  float luck = 1;     // A factor on every chance of a catch.
  int playerSeat = 0;
};

class SeaTable : public Tracked {
 public:
  SeaTable(const SeaRules& rules, const rows::RoomModeInfo& room, Account& player, Server& server,
           Wallet& wallet, Random& chance);

  int roomId() const { return roomId_; }
  // Tells the player who is here and what swims now.
  void Welcome(int64_t serverTicks);
  void Step(float dt);

  void Fire(const pb::CatchFish_PlayerFireReq& request) { Fire(seats_[playerSeat_].value(), request); }
  void Lock(int64_t gid) { Lock(player_, gid); }

  // The special weapons, for the player or for a house player, who uses them by itself.
  enum class Special { Drill, Eel, FireStorm, Attack };
  // A fire storm lasts `stormSeconds`, 30 s unless a journey says otherwise.
  void Lend(Special special, bool house, int64_t attackChips = 0, std::optional<double> stormSeconds = {});
  void FireDrill(const pb::CatchFish_PlayerSuperFireReq& request);
  void FireEel(const pb::CatchFish_PlayerElectromFireReq& request);
  // The player's next shot of a lent gun is played, and its answer to the player is lost, or names a
  // heading that is no number.
  enum class LentAnswer { Told, Lost, Spoilt };
  void SpoilNextLentAnswer(LentAnswer how) { nextLentAnswer_ = how; }

  // A catch of the player's that a journey chose: those fish, each paying that much, under that tag.
  // The player's catch, or that of the house player `catcher`.
  void PushCatch(int tag, const std::vector<int64_t>& gids, int64_t chipsEach, int specialType = 0,
                 std::optional<int> catcher = std::nullopt);
  void AnnounceBoss() { Announce(SeaSpeed::kBoss); }
  void AnnounceTide() { Announce(SeaSpeed::kTide); }
  void Spawn(const Waves::Wave& wave);
  Waves& waves() { return waves_; }
  // The gids of what swims, and of the bosses on their way to the stage.
  Value Describe() const;

 private:
  enum class Phase { Calm, Warning, Boss, Tide };

  struct Gunner {
    Account* account = nullptr;
    int seat = 0;
    double doubledUntil = 0;
    // A house player's plan.
    int weapon = 0;
    int64_t target = kNoFish;
    bool locked = false;
    int shotsLeft = 0;
    double nextShot = 0;
    // A lent gun waits for its shot; the fire storm makes shots free until it ends.
    std::optional<Special> lent;
    double useLentAt = 0;
    double stormUntil = 0;
  };
  struct Burst {
    double due;
    int seat;
    Vec2 point;
    int64_t stake;
  };

  void Send(MsgID id, const pb::Message& message) const { server_.SendTo(player_, id, message); }
  // The answer to a lent gun's shot, unless it is to be lost or spoilt.
  template <class Reply>
  void SendLentShot(const Gunner& gunner, MsgID id, Reply message);
  // That the player has that gun lent and not fired yet, or the fire storm that still runs.
  void TellLent(const Gunner& gunner, Special special) const;
  void Enter(const pb::CatchFish_SpawnFish& record);
  void StepPhase();
  void Announce(float speed);
  void SendSpeed(float speed);

  void Fire(Gunner& gunner, const pb::CatchFish_PlayerFireReq& request);
  void FireArrivedShots();
  void Lock(const Account& account, int64_t gid) const;
  void OnHit(SeaBullet& bullet, SeaFish& fish);
  std::vector<SeaFish*> VictimsOf(const SeaFish& buffFish) const;
  std::vector<SeaFish*> HeldVictimsOf(const SeaFish& buffFish) const;
  bool IsBuffFish(const SeaFish& fish) const;
  void Catch(Gunner& catcher, int64_t stake, int tag, const std::vector<SeaFish*>& haul);
  void EnterStageBosses();
  int64_t PriceOf(int weapon) const;
  int DrawMultiple(const SeaFish& fish);

  Gunner* HouseGunner();
  void StepSpecials();
  void UseLent(Gunner& gunner);
  // The reply that fires a lent gun, on every client.
  template <class Reply>
  Reply LentShot(const Gunner& gunner, float angle);
  void ShootDrill(Gunner& gunner, float angle, int weapon);
  void ShootEel(Gunner& gunner, float angle, int weapon);
  float AimOfHouse(const Gunner& gunner) const;
  void FishAttack(Gunner& gunner, int64_t chips);

  void SeatHousePlayer(int seat);
  void ChangeCompany();
  void PlayHouse(Gunner& gunner);
  void PlanBurst(Gunner& gunner);
  static pb::CatchFish_PlayerData Record(const Gunner& gunner);

  const SeaRules& rules_;
  const int roomId_;
  const CatchFishUtils::RoomRates rates_;
  Account& player_;
  const size_t playerSeat_;
  Server& server_;
  Wallet& wallet_;
  Random& chance_;

  Waves waves_;
  Sea sea_;
  Volley volley_;
  std::map<int64_t, pb::CatchFish_SpawnFish> records_;
  std::vector<std::optional<Gunner>> seats_;
  int64_t lastBullet_ = 0;
  std::deque<std::pair<double, Shot>> arriving_;  // Shots paid for, with when they reach the sea.
  std::deque<std::pair<double, pb::CatchFish_SpawnFish>> staged_;  // Stage bosses, with when they swim in.
  std::deque<Burst> bursts_;                                       // Drills in flight.

  double now_ = 0;
  std::optional<double> lastStrike_;
  Phase phase_ = Phase::Calm;
  LentAnswer nextLentAnswer_ = LentAnswer::Told;
  float announced_ = SeaSpeed::kTide;
  double phaseEnd_, nextWave_ = 0, nextBuffFish_ = 0, nextCompany_, nextSpecial_;
};

}  // namespace hall::sandbox
