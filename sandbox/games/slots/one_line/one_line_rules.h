// The one-line machine's server rules: three reels, the middle row the one line on the standard pay
// table, ten free spins for three scatters across it; the reply holds that row alone.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules OneLineRules();

}  // namespace hall::sandbox
