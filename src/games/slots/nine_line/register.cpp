/*
 * Enters the nine-line machine's setup and adds its window, its win show and its roll plate to the
 * type registry.
 */
#include "games/slots/nine_line/register.h"

#include "engine/base/type.h"
#include "games/slots/nine_line/nl_roll_plate.h"
#include "games/slots/nine_line/nl_sloto_window.h"

namespace hall {

void RegisterNineLineSlots(Types& types) {
  RegisterNineLineMachine();
  types.Add<NLSlotoWindow, NLSlotsLineAndEffect, NLSlotoRollPlate>();
}

}  // namespace hall
