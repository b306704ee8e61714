// The CatchFish server: the common sea, with this game's tables and seats.
#pragma once

#include "games/fishing/common/seat/seat_tables.h"
#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class CatchFish : public SeaServer {
 public:
  explicit CatchFish(Sandbox& sandbox)
      : SeaServer(sandbox, {"CatchFish", "CatchFish", kSeatBulletPositions}) {}
};

}  // namespace hall::sandbox
