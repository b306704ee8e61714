// Offers the global state, the facade, the Lua bridge and the helpers to scripts and templates.
#pragma once

#include <string_view>

#include "engine/base/fwd.h"

namespace hall {

void RegisterCoreBase(Types& types);

// The part of it that is about `GlobalVariable` and the records around it.
void RegisterGlobalState(Types& types);

// Offers the offline switch of `name` to scripts as `GlobalVariable.<name>TestCode`; C++ reads it with
// `globals().Offline(name)`. Called from the `Register` function of the game or feature it belongs to.
void OfferOfflineSwitch(Types& types, std::string_view name);

}  // namespace hall
