// The Bncf server: the common sea with this game's tables, buffs 1 to 9 whose catch follows that of their
// bird, bosses that fly in at once, house players whose locked bursts come by themselves, and shots that say
// whether they did.
#pragma once

#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class Bncf : public SeaServer {
 public:
  static constexpr int kBuffs = 9;

  explicit Bncf(Sandbox& sandbox) : SeaServer(sandbox, AutoFiring(HeldBuffGame("Bncf", kBuffs))) {}

 private:
  static Game AutoFiring(Game game) {
    game.reportsAutoFire = true;
    return game;
  }
};

}  // namespace hall::sandbox
