// The JinChan server: the common sea with this game's tables, buffs 1 to 4 whose catch follows that of their
// fish, bosses that swim in at once, and locked shots that fly as bullets.
#pragma once

#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class JinChan : public SeaServer {
 public:
  static constexpr int kBuffs = 4;

  explicit JinChan(Sandbox& sandbox) : SeaServer(sandbox, HeldBuffGame("JinChan", kBuffs)) {}
};

}  // namespace hall::sandbox
