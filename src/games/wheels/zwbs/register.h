#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Zwbs's scene, window, ring and simulator.
void RegisterZwbs(Types& types);

}  // namespace hall
