// The skeleton fishing game's server: the family's sea on CatchFish's tables, seats and rooms. It opens when
// a journey first sets its rules, so that the lobby never lists the game:
//
//   local port = sandbox.skeletonfish { calm = true }.port
//   sandbox.skeletonfish_spawn { id = 5, from = { 400, 640 }, to = { 1500, 640 }, speed = 4 }
#pragma once

#include "games/fishing/common/seat/seat_tables.h"
#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class SkeletonSea : public SeaServer {
 public:
  explicit SkeletonSea(Sandbox& sandbox)
      : SeaServer(sandbox, {.mode = "SkeletonFish",
                            .tablePrefix = "CatchFish",
                            .seatPoints = kSeatBulletPositions,
                            .roomMode = "CatchFish",
                            .listed = false}) {}
};

}  // namespace hall::sandbox
