#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The classic machine of five reels and thirty lines, in its themes, and the lion and dragon machines that
// share its window.
void RegisterClassicSlots(Types& types);

}  // namespace hall
