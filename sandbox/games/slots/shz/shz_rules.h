// Shz's server side, on the classic address: nine lines paid both ways by the client's own judge on the
// standard pay table (a run of wilds alone as symbol 1's), a screen of one symbol, of heroes or of weapons
// paid by its own multiple of the stake, a series of free rolls for three wilds or more, and a marquee
// chance for each line of three or more of symbol 9. The room answers the marquee's rounds and the dice.
#pragma once

#include <vector>

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules ShzRules();
// The multiple of the stake that an all-same screen of `code` pays.
int ShzAllSameTimes(int code);

}  // namespace hall::sandbox
