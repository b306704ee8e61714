// Treasure Cave's scene: its controller, which loads the window and joins the room, and the background under
// it.
#pragma once

#include "games/arcade/common/arcade_game.h"

namespace hall {

class LhdbGame : public ArcadeGame {
 public:
  static LhdbGame* Instance();

  void JoinRoomRequest() override;

  static void Describe(Type<LhdbGame>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

class LhdbBg : public ArcadeBackground {
 public:
  static void Describe(Type<LhdbBg>& type);

 protected:
  const ArcadeSetup& setup() const override;
};

}  // namespace hall
