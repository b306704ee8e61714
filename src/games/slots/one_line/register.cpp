/*
 * Enters the one-line machine's setup and adds its window and its win show to the type registry.
 */
#include "games/slots/one_line/register.h"

#include "engine/base/type.h"
#include "games/slots/one_line/ol_sloto_window.h"

namespace hall {

void RegisterOneLineSlots(Types& types) {
  RegisterOneLineMachine();
  types.Add<OLSlotoWindow, OLSlotsLineAndEffect>();
}

}  // namespace hall
