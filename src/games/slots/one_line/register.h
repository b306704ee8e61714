#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The one-line machine: three reels of which only the middle row is played.
void RegisterOneLineSlots(Types& types);

}  // namespace hall
