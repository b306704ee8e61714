/*
 * Makes the baccarat table known to the program by registering its requests and then adding its
 * game, window, background, seat and proxy types.
 */
#include "games/cards/baccarat/register.h"

#include "engine/base/type.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/proxy.h"
#include "games/cards/baccarat/seat_panel.h"
#include "games/cards/baccarat/window.h"

namespace hall {

void RegisterBaccarat(Types& types) {
  BaccaratProxy::RegisterRequests();
  types.Add<BaccaratGame, BaccaratFight, BaccaratWindow, BaccaratBG, P_PlayerShortInfo, BaccaratProxy>();
}

}  // namespace hall
