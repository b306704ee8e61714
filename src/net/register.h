#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Offers the connections, the heartbeats and the local message bus to templates and scripts.
void RegisterNet(Types& types);

}  // namespace hall
