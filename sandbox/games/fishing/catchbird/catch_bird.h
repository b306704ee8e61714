// The CatchBird server: the common sea with this game's tables, buffs 1 to 4 whose catch follows that of
// their bird, bosses that fly in at once, and a sky of four seats that a player at the top sees turned.
#pragma once

#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class CatchBird : public SeaServer {
 public:
  static constexpr int kBuffs = 4;

  explicit CatchBird(Sandbox& sandbox) : SeaServer(sandbox, HeldBuffGame("CatchBird", kBuffs)) {}
};

}  // namespace hall::sandbox
