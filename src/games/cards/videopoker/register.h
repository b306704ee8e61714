#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The video poker machine, its double-or-nothing window and the test screen of the doubling chain.
void RegisterVideoPoker(Types& types);

}  // namespace hall
