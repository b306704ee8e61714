// The fruit machine's scene: its controller, which loads the window and joins the room, and the background
// under it.
#pragma once

#include "games/arcade/common/arcade_game.h"

namespace hall {

inline constexpr char kSgjuBundle[] = "sgjugameres";

class SgjUGame : public ArcadeGame {
 public:
  static SgjUGame* Instance();

  void JoinRoomRequest() override;

  static void Describe(Type<SgjUGame>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

class SgjUBg : public ArcadeBackground {
 public:
  static void Describe(Type<SgjUBg>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

}  // namespace hall
