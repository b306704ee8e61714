// The daily lucky wheel, its records, countdown and offline simulator.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterWheel(Types& types);

}  // namespace hall
