// A deal that the player left while it played: the server plays the seat on by its timer, and the game
// connection stays open until the deal's end comes; the lobby then says what it brought (plays_on.h of the
// seated tables says how, and what happens when the connection is lost first).
#pragma once

#include "games/cards/common/seated/plays_on.h"
#include "protocol/games/landlord.pb.h"

namespace hall {

class LandlordDealPlaysOn : public RoundPlaysOn {
 public:
  static constexpr char NAME[] = "LandlordDealPlaysOn";
  // Told in the lobby: what the deal won or lost, or that its end did not come.
  static constexpr int kWonText = 210103, kLostText = 210104, kUnansweredText = 210105;

  LandlordDealPlaysOn() : RoundPlaysOn(NAME, {kWonText, kLostText, kUnansweredText}) {}

  // The player has left the deal in play: the wait begins, and the game connection stays.
  static void Start() { Registered<LandlordDealPlaysOn>().Await(); }

  void OnRegister() override;

 private:
  void Over(Received<pb::LandlordsGameOverS2C> over);
};

}  // namespace hall
