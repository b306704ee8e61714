// Offers the global state, the facade, the Lua bridge and the helpers to scripts and templates.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterCoreBase(Types& types);

// The part of it that is about `GlobalVariable` and the records around it.
void RegisterGlobalState(Types& types);

}  // namespace hall
