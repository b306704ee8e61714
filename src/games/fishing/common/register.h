#pragma once

#include "engine/base/fwd.h"

namespace hall {

// What all fishing games share.
void RegisterFishing(Types& types);

}  // namespace hall
