#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The slot engine's components, its command and its pop-ups, which every machine uses.
void RegisterSlots(Types& types);

}  // namespace hall
