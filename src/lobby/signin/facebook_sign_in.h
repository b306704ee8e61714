// Learns who the player is on Facebook, for signing in and for binding.
#pragma once

#include "engine/base/event.h"

namespace hall {

// Stores the user's id, name and token in `AccountUtil` and `ThirdPartyToken`, then calls `onKnown`. A
// failure or a cancellation is only logged.
void SignInWithFacebook(Tracked& owner, Action onKnown);

}  // namespace hall
