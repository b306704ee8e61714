// Offers the tween components and the clip players to templates and scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterAnimation(Types& types);

}  // namespace hall
