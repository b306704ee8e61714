// Offers colliders, the pointer listener and the controls built on them to templates and scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterInput(Types& types);

}  // namespace hall
