// Describes start-up, scene switching and the lasting components to templates and scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterCoreFlow(Types& types);

}  // namespace hall
