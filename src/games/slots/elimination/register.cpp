/*
 * Registers the machine's row first, then adds its window and win show types.
 */
#include "games/slots/elimination/register.h"

#include "engine/base/type.h"
#include "games/slots/elimination/elm_sloto_window.h"

namespace hall {

void RegisterEliminationSlots(Types& types) {
  RegisterEliminationMachine();
  types.Add<ELMSlotoWindow, ELMSlotsLineAndEffect>();
}

}  // namespace hall
