// The elimination machine's server rules. A spin's cascade is played out at once: each step clears what
// the client will clear, pays a tenth of the standard table's multiple for each run, and refills the
// cleared cells from the reel strips (or with the tiles a journey laid), until nothing matches. Three
// scatters on the board, the first time in a cascade, award free spins.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules EliminationRules();

}  // namespace hall::sandbox
