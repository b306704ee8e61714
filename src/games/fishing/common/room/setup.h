// The constants in which the fishing games differ. Each game's controller gives its own.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "games/fishing/common/sea/volley.h"
#include "resources/tables/record_table.h"

namespace hall {

struct Picture;

// A skill row's `iSkillType`.
namespace SkillType {
inline constexpr int kAutoFire = 1, kSpeed = 2, kLock = 3, kPassiveLock = 4;
}

struct FishingSetup {
  // Fish and weapons are found by position, so row n must have the key n. Null when there is none.
  const rows::FishRow* FishRow(int id) const;
  const rows::WeaponRow* WeaponRow(int id) const;
  const rows::BuffRow* BuffRowOfType(int type) const;
  // From the game's bundle; null for an empty path.
  std::shared_ptr<const Picture> LoadPicture(const std::string& path) const;

  std::string bundle;
  std::string proxyName, mediatorName;
  // By seat: the point from which its shots are aimed.
  std::span<const Vec2> seatPoints;
  const AGame_RecordTable<rows::FishRow>* fishes = nullptr;
  const AGame_RecordTable<rows::WeaponRow>* weapons = nullptr;
  const AGame_RecordTable<rows::SkillRow>* skills = nullptr;
  const AGame_RecordTable<rows::BuffRow>* buffs = nullptr;
  Volley::LockedHit lockedHit = Volley::LockedHit::Explode;
  // Whether a shot's price is shown in whole chips, rather than in the thousandths that travel.
  bool priceInWholeChips = false;
};

}  // namespace hall
