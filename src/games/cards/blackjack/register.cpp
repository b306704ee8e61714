/*
 * Hooks blackjack into the engine: its requests get their command ids first, then the table's
 * scene, window, seat, card and chip classes are added to the type registry handed in.
 */
#include "games/cards/blackjack/register.h"

#include "engine/base/type.h"
#include "games/cards/blackjack/cards.h"
#include "games/cards/blackjack/chips.h"
#include "games/cards/blackjack/roles.h"
#include "games/cards/blackjack/seat.h"
#include "games/cards/blackjack/table.h"
#include "games/cards/blackjack/window.h"

namespace hall {

void RegisterBlackJack(Types& types) {
  BlackJackProxy::RegisterRequests();
  types.Add<BlackjackGame, BlackJackWindow, BlackJackBG, BlackJackButton, BlackJackForiPad>();
  types.Add<Black_Player, pointShow, BLACK_Poker, BlackFight, BJ_Flychips, BlackJackUtil>();
}

}  // namespace hall
