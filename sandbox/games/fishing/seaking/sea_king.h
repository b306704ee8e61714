// The SeaKing server: the common sea, with this game's tables and seats, its two sets of rooms, stage bosses
// that swim in 15 s after their push, buffs whose catch follows that of their fish, and the special weapons.
#pragma once

#include "games/fishing/common/seat/seat_tables.h"
#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class SeaKing : public SeaServer {
 public:
  static constexpr int kStageBosses[] = {28, 29, 30, 31, 32};
  static constexpr int kBuffs = 8;
  // The sea dragon strikes back.
  static constexpr int kAttacker = 30;

  explicit SeaKing(Sandbox& sandbox)
      : SeaServer(sandbox, {.mode = "SeaKing",
                            .tablePrefix = "ZodoZaVed",
                            .seatPoints = kSeatBulletPositions,
                            .otherMode = "SeaKing_2",
                            .stageBosses = kStageBosses,
                            .heldBuffs = true,
                            .buffTags = kBuffs,
                            .specialWeapons = true,
                            .attacker = kAttacker}) {}
};

}  // namespace hall::sandbox
