// The three-card scene's controller, which loads the table's window from the game's bundle and joins the
// room, and the table's background.
#pragma once

#include "games/cards/common/seated/seated_game.h"

namespace hall {

class GoldFlowerWindow;

// The three-card table's constants.
const SeatedSetup& GoldFlowerSetup();

class GoldFlowerGame : public SeatedGame {
 public:
  static GoldFlowerGame* instance();

  void JoinRoomRequest() override;
  GoldFlowerWindow* window() const;

  static void Describe(Type<GoldFlowerGame>& type);

 protected:
  const SeatedSetup& setup() const override { return GoldFlowerSetup(); }
  void OnCreate() override;
  void OnUIShow(Object& window) override;
};

class GoldFlowerBG : public SeatedBackground {
 public:
  static void Describe(Type<GoldFlowerBG>& type);

 protected:
  const SeatedSetup& setup() const override { return GoldFlowerSetup(); }
};

}  // namespace hall
