// The horse race's scene: its controller, which loads the window and joins the room, and the background under
// it.
#pragma once

#include "games/arcade/common/arcade_game.h"

namespace hall {

inline constexpr char kHorseBundle[] = "horseracingres";

class HorseRacingGame : public ArcadeGame {
 public:
  static HorseRacingGame* Instance();

  void JoinRoomRequest() override;

  static void Describe(Type<HorseRacingGame>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

class HorseRacingBG : public ArcadeBackground {
 public:
  static void Describe(Type<HorseRacingBG>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

}  // namespace hall
