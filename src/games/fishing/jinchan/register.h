#pragma once

#include "engine/base/fwd.h"

namespace hall {

// JinChan's scene, window, help and offline stand-in.
void RegisterJinChan(Types& types);

}  // namespace hall
