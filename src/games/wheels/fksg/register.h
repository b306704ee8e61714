#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Fksg's scene, window, lamp panel and simulator.
void RegisterFksg(Types& types);

}  // namespace hall
