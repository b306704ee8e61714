#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The three-card table: its scene's controller and background, the window and its seats, the offline
// simulator and the switch "GoldFlower".
void RegisterGoldFlower(Types& types);

}  // namespace hall
