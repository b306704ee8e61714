// The landlord scene's controller, which loads the table's window from the game's bundle and joins the room,
// and the table's background.
#pragma once

#include "games/cards/common/seated/seated_game.h"

namespace hall {

class FightLandlordWindow;

// The landlord table's constants.
const SeatedSetup& FightLandlordSetup();

class FightLandlordGame : public SeatedGame {
 public:
  static FightLandlordGame* Instance();

  void JoinRoomRequest() override;
  FightLandlordWindow* window() const;

  static void Describe(Type<FightLandlordGame>& type);

 protected:
  const SeatedSetup& setup() const override { return FightLandlordSetup(); }
  void OnCreate() override;
  void OnUIShow(Object& window) override;
};

class FightLandlordBG : public SeatedBackground {
 public:
  static void Describe(Type<FightLandlordBG>& type);

 protected:
  const SeatedSetup& setup() const override { return FightLandlordSetup(); }
};

}  // namespace hall
