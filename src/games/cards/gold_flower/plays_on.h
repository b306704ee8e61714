// A game that the table had to leave while it was under way, after a cut or on its return from the
// background: the server plays it on without the seat, and the lobby follows its figures and says what the
// game brought once they show it (plays_on.h of the seated tables says how).
#pragma once

#include <cstdint>

#include "games/cards/common/seated/plays_on.h"

namespace hall {

class GoldFlowerGamePlaysOn : public RoundPlaysOn {
 public:
  static constexpr char NAME[] = "GoldFlowerGamePlaysOn";
  static constexpr int kWonText = 250102, kLostText = 250103, kPlaysOnText = 250104;

  GoldFlowerGamePlaysOn() : RoundPlaysOn(NAME, {kWonText, kLostText, kPlaysOnText}) {}

  // The table leaves the game with the connection; `before` and `last` are the own chips before the game and
  // as the table last saw them, in thousandths.
  static void Left(int64_t before, int64_t last) {
    Registered<GoldFlowerGamePlaysOn>().Unheard(before, last);
  }
};

}  // namespace hall
