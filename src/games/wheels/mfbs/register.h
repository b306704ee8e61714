#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Mfbs's scene, window, gem wheel and simulator.
void RegisterMfbs(Types& types);

}  // namespace hall
