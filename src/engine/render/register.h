#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Cameras, meshes, particles, and the widgets that paint.
void RegisterRender(Types& types);

}  // namespace hall
