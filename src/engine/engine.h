// Describes the engine's components and services to the current registry. Once, before any template is
// loaded.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterEngine();

// Each of the engine's folders describes its own.
void RegisterScene(Types& types);
void RegisterText(Types& types);

// Has templates and scenes come from the assets.
void RegisterAssets();

}  // namespace hall
