#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Wxhh's scene, window, countdowns, card reveal and simulator.
void RegisterWxhh(Types& types);

}  // namespace hall
