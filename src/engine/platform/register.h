// Offers the platform's services to scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterPlatform(Types& types);

}  // namespace hall
