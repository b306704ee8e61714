// Leaderboards, VIP and the banker list, free chips and the VIP chip pop-ups.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterRanks(Types& types);

}  // namespace hall
