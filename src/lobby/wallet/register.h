#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The safe box, transfers, exchanges, purchases, the pigs, the agent system, cash-out and the prize lottery.
void RegisterWallet(Types& types);

}  // namespace hall
