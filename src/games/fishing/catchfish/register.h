#pragma once

#include "engine/base/fwd.h"

namespace hall {

// CatchFish's scene, window and help.
void RegisterCatchFish(Types& types);

}  // namespace hall
