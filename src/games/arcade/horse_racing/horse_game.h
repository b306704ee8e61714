// The horse race's scene: its controller, which loads the window and joins the room, and the background under
// it.
#pragma once

#include "games/arcade/common/arcade_game.h"

namespace hall {

inline constexpr char kHorseBundle[] = "horseracingres";

inline constexpr ArcadeSetup kHorseSetup = {
    .bundle = kHorseBundle,
    .window = "HorseRacingWindow",
    .background = "BeiJing",
    .fitsScreen = false,
};

class HorseRacingGame : public ArcadeGameOf<HorseRacingGame, kHorseSetup> {
 public:
  void JoinRoomRequest() override;

  static void Describe(Type<HorseRacingGame>& type);
};

class HorseRacingBG : public ArcadeBackgroundOf<kHorseSetup> {};

}  // namespace hall
