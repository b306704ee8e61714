// The NewJinChan server: the common sea with this game's tables and six seats, buffs 1 to 9 whose catch
// follows that of their fish, three house players whose locked bursts come by themselves, shots that say
// whether they did, and now and then a catch of special type 7, which the client greets calmly.
#pragma once

#include "games/fishing/newjinchan/game.h"
#include "sandbox/games/fishing/common/sea_server.h"

namespace hall::sandbox {

class NewJinChan : public SeaServer {
 public:
  static constexpr int kBuffs = 9;
  static constexpr int kCalmSpecialType = 7;

  explicit NewJinChan(Sandbox& sandbox) : SeaServer(sandbox, Rules()) {}

 private:
  static Game Rules() {
    Game game = HeldBuffGame("NewJinChan", kBuffs);
    game.seatPoints = NewJinChanGame::kSeatBulletPositions;
    game.reportsAutoFire = true;
    game.houseSeats = 3;
    game.occasionalSpecialType = kCalmSpecialType;
    return game;
  }
};

}  // namespace hall::sandbox
