#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Bncf's scene, window, help and offline stand-in.
void RegisterBncf(Types& types);

}  // namespace hall
