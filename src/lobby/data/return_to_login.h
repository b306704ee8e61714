// Signing out: by the player's wish, after a refused sign-in, or when the server puts the player out.
#pragma once

#include "engine/base/event.h"

namespace hall {

// Forgets the WeChat identity, the wallet's records and the safe-box passwords, and goes back to start-up,
// where nobody is then signed in automatically.
void ReturnToLogin();

// Emitted on every way back to start-up, before the windows go. A store that holds something of the account
// empties itself here:
//
//   returningToLogin().Add(store, &Store::Clear);
Event<>& returningToLogin();

}  // namespace hall
