#pragma once

#include "sandbox/sandbox.h"

namespace hall::drive {

// Lets the sandbox serve until nothing is in flight between it and the running client: no attempt to connect,
// no frame, no closing, no web request and no other background work. What the next frame sees is then the
// same on every run. Throws when that takes unreasonably long.
void AwaitTraffic(sandbox::Sandbox& sandbox);

}  // namespace hall::drive
