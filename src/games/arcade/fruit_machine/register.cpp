/*
 * Hands the fruit machine's six described classes to the type registry in one call.
 */
#include "games/arcade/fruit_machine/register.h"

#include "engine/base/type.h"
#include "games/arcade/fruit_machine/sgju_main_view.h"
#include "games/arcade/fruit_machine/sgju_window.h"

namespace hall {

void RegisterFruitMachine(Types& types) {
  types.Add<SgjUGame, SgjUBg, SgjUCountDown, SgjUWindow, SgjUMainView, SgjUTurntableNode>();
}

}  // namespace hall
