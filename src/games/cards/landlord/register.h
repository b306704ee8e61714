#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The landlord table: its scene's controller and background, the window and its parts, the rules offered
// to scripts, and the offline switch "Landlord".
void RegisterFightLandlord(Types& types);

}  // namespace hall
