// The nine-line machine's server rules: three reels that never stop on the tall wild's pieces, nine lines
// on the nine-line pay table, a lamp of the ring's free spins for three scatters, and a share of the
// jackpot for three jackpot symbols on a line at the fifth bet or above.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules NineLineRules();

}  // namespace hall::sandbox
