// Csd's server side, on the classic address: nine lines paid both ways by the client's own judge, gold wilds
// in the top row of two columns or more filling those columns outside free games, free games for three
// scatters, and the all-alike award of a screen of one symbol (wilds standing in): the bet per line times
// the symbol's multiple, named in the reply by the bet that it multiplies.
#pragma once

#include <vector>

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

MachineRules CsdRules();
// The screen the client judges: the result with its gold wilds expanded.
std::vector<int> CsdJudgedScreen(std::vector<int> result, bool free);

}  // namespace hall::sandbox
