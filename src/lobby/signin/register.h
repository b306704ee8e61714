#pragma once

#include "engine/base/fwd.h"

namespace hall {

// Signing in, the account's stores and the hub.
void RegisterSignIn(Types& types);

}  // namespace hall
