// The constants in which the fishing games differ. Each game's controller gives its own.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "games/fishing/common/sea/volley.h"
#include "games/fishing/common/seat/seat_tables.h"
#include "resources/tables/record_table.h"

namespace hall {

struct Picture;

// A skill row's `iSkillType`.
namespace SkillType {
inline constexpr int kAutoFire = 1, kSpeed = 2, kLock = 3, kPassiveLock = 4;
}

// How the own seat meets a press that its chips do not pay for.
enum class ShortOfChips {
  // Its frame step takes no input while the price is not covered: the no-money sign says why.
  Quietly,
  // The step stops only below the weapon's cost level, read as a plain number of chips, so that the press
  // reaches the shot, which the toast refuses at every try.
  AtTheShot,
  // The step takes no input, and a press on the sea is answered by the toast, at most once a fire interval:
  // for a game whose cannon shows no sign.
  ToldAtThePress,
};

// Whether a name from a table or a message may name a resource of the game's bundle: neither empty nor
// absolute, nor climbing out of it.
bool IsBundleName(std::string_view name);

// How long a fish's strike lasts: it strikes once at a time, so a strike of it that is told again meanwhile,
// for the same player and figure, is the same strike.
inline constexpr float kStrikeSeconds = 1.2f;

struct FishingSetup {
  // By key; null when there is none.
  const rows::FishRow* FishRow(int id) const;
  const rows::WeaponRow* WeaponRow(int id) const;
  const rows::BuffRow* BuffRow(int id) const;
  const rows::BuffRow* BuffRowOfType(int type) const;
  bool IsStageBoss(int fishId) const;
  // How long a caught fish that wears its model stays, given the length of the model's death clip (0 for
  // none).
  float DeathSeconds(float clip) const { return clip < briefestDeath ? deathInstead : clip; }
  // From the game's bundle; null for an empty path, or one that is no bundle name.
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) const;

  // The proxy and the mediator are registered under the game's name.
  std::string ProxyName() const { return name + "Proxy"; }
  std::string MediatorName() const { return name + "Mediator"; }

  std::string bundle;
  std::string name;
  // By seat: the point from which its shots are aimed, and where its gun stands for the server; without the
  // latter a shot names its cannon's own point. A four-seat table's unless a game gives its own.
  std::span<const Vec2> seatPoints = kSeatBulletPositions, gunPoints = kSeatGunPositions;
  const AGame_RecordTable<rows::FishRow>* fishes = nullptr;
  const AGame_RecordTable<rows::WeaponRow>* weapons = nullptr;
  const AGame_RecordTable<rows::SkillRow>* skills = nullptr;
  const AGame_RecordTable<rows::BuffRow>* buffs = nullptr;
  Volley::LockedHit lockedHit = Volley::LockedHit::Explode;
  Volley::LockedReach lockedReach = Volley::LockedReach::BoundAlone;
  // Where a game gives them by seat, the effect of a bullet's hit (0: the weapon's own), and how long it
  // shows.
  std::function<int(int seat)> seatHitEffect;
  float hitEffectSeconds = 1;
  // A caught fish whose model's death clip is shorter than this, or that has none, stays `deathInstead`
  // seconds; with 0 a fish stays as long as its clip, or goes at once without one. A fish caught before its
  // model came goes at once in any case.
  float briefestDeath = 0;
  float deathInstead = 0;
  // Whether a shot's price is shown in whole chips, rather than in the thousandths that travel.
  bool priceInWholeChips = false;
  // A shot at a locked fish makes no bullet: the cannon strikes it with a line instead.
  bool lockedShotIsLine = false;
  // While the lock is on, a press on the open sea aims nowhere, and one on a fish picks it and fires, as
  // where locked shots are lines.
  bool lockWaitsForFishTouch = false;
  // A catch tagged with a buff is held, its fish frozen, until that buff's notice is over.
  bool holdsBuffCatches = false;
  // Whether the server's pushes of the super bullet, the storms and the fish attack are heard.
  bool specialWeapons = false;
  // The fish that strikes back at the server's word, paying the player at its place; -1 for none.
  int attacker = -1;
  // Fish that come on stage: their scenery and their tip go before them, and they swim in last.
  std::span<const int> stageBosses;
  // Whether the player leaves when the application goes to the background.
  bool leavesInBackground = true;
  // Whether the return button waits for the player's bullets in flight and auto-fire.
  bool returnWaitsForShots = true;
  // How fast fish beat their tails while a warning hurries them off the sea.
  float hurriedAnimSpeed = 3;
  // A shot whose heading from its seat is this or more, in radians counter-clockwise from the right, would
  // leave the cannon pointing down: it is not fired. 0 for no such limit.
  float muzzleLimit = 0;
  // Whether every bullet starts from its seat's point, rather than from its cannon's muzzle.
  bool shotsFromSeatPoints = false;
  // Whether a cannon that the chips no longer pay for gives way to its sign, and drops the seat's lock.
  bool showsNoMoney = true;
  ShortOfChips shortOfChips = ShortOfChips::Quietly;
  // Whether the player's auto-fire is told to the server, with each shot and by the skill's own request, and
  // every seat shows whose shots come by themselves.
  bool reportsAutoFire = false;
  // The own seat's fire sound: this and the weapon's `iAnimId`; and, while its lock skill is on, the one
  // sound that its shots make instead, if the game has one.
  std::string fireSound = "_catchFish_Weapon";
  std::string lockFireSound;
  // The process switch that hands the join and the shots to the scene's offline stand-in; empty for a game
  // without one.
  std::string offlineSwitch;
};

}  // namespace hall
