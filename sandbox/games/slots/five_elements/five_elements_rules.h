// The five-elements machine's server side, on the classic address: nine lines of table B paid both ways by
// the client's own judge (a wild never completes an element's line), and, when three elements or more land,
// the elements bonus pushed right after the spin's reply: one step an element, its wins in the reply's
// balance already.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules FiveElementsRules();

}  // namespace hall::sandbox
