#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Fqzs's scene, window, centre ring, lamp ring and simulator.
void RegisterFqzs(Types& types);

}  // namespace hall
