#include "tests/games/skeletons/skeletons.h"

#include "sandbox/sandbox.h"
#include "tests/games/cards/skeleton/sandbox/skeleton_room.h"
#include "tests/games/cards/skeleton/src/register.h"

namespace hall {

// One line for each family.
void RegisterSkeletons(Types& types) { RegisterCardSkeleton(types); }

void AddSkeletonServers(sandbox::Sandbox& sandbox) { sandbox.Add<sandbox::CardSkeletonRoom>(); }

}  // namespace hall
