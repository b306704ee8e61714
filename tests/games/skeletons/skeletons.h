// The skeleton games under tests/: one of each family, for a new game to start from. Only the journeys'
// driver has them: their types join the client's, their servers the sandbox's, and their content is packed
// for the journeys alone.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

namespace sandbox {
class Sandbox;
}  // namespace sandbox

// After the client's own features.
void RegisterSkeletons(Types& types);
void AddSkeletonServers(sandbox::Sandbox& sandbox);

}  // namespace hall
