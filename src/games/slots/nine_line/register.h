#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The nine-line machine: three reels, nine lines, a tall wild on each reel and the lamp ring of its free
// spins.
void RegisterNineLineSlots(Types& types);

}  // namespace hall
