#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The fruit machine's scene, window, lamp ring and countdown.
void RegisterFruitMachine(Types& types);

}  // namespace hall
