#pragma once

#include "engine/base/fwd.h"

namespace hall {

// SeaKing's scene, window and help.
void RegisterSeaKing(Types& types);

}  // namespace hall
