// Plays the client in a window, on the real clock.
#pragma once

#include "core/base/deployment.h"

namespace hall {

// Returns when the player quits. Throws DisplayError when no window can be opened.
void PlayInWindow(Deployment settings);

}  // namespace hall
