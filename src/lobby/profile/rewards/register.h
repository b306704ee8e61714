// Progression: leaderboards, VIP and free chips, achievements, daily tasks, login rewards, the seven-day
// activity and the lucky wheel.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterRewards(Types& types);

}  // namespace hall
