// Offers the main page, the way into the games and the marquees to templates and scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterMainPage(Types& types);

}  // namespace hall
