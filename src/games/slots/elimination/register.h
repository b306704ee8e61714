#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The elimination machine: five reels whose winning tiles burst, and new ones fall in from above.
void RegisterEliminationSlots(Types& types);

}  // namespace hall
