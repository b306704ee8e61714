#include "games/slots/classic/register.h"

#include "engine/base/type.h"
#include "games/slots/classic/sloto_window.h"
#include "games/slots/common/register.h"

namespace hall {

void RegisterClassicSlots(Types& types) {
  RegisterClassicMachines();
  types.Add<SlotoWindow, SlotsLineAndEffect>();
}

}  // namespace hall
