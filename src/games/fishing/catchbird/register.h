#pragma once

#include "engine/base/fwd.h"

namespace hall {

// CatchBird's scene, window, help and offline stand-in.
void RegisterCatchBird(Types& types);

}  // namespace hall
