#pragma once

#include "engine/base/fwd.h"

namespace hall {

// NewJinChan's scene, window, seats, coins, help and offline stand-in.
void RegisterNewJinChan(Types& types);

}  // namespace hall
