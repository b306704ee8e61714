#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Player information, settings, leaderboards, VIP and free chips, and the pop-ups of a gain.
void RegisterProfile(Types& types);

}  // namespace hall
