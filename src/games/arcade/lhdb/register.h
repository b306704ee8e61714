#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The gem-drop game's scene, window, gem piece, scatter, countdown and room-data feeder.
void RegisterLhdb(Types& types);

}  // namespace hall
