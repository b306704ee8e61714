#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Jssk's scene, window, wheel and simulator.
void RegisterJssk(Types& types);

}  // namespace hall
