/*
 * Gathers one skeleton game of each family, cards, wheels and fishing, in two halves that belong
 * together: the types for the client and the servers for the sandbox.
 */
#include "tests/games/skeletons/skeletons.h"

#include "sandbox/sandbox.h"
#include "tests/games/cards/skeleton/sandbox/skeleton_room.h"
#include "tests/games/cards/skeleton/src/register.h"
#include "tests/games/fishing/skeleton/sandbox/skeleton_sea.h"
#include "tests/games/fishing/skeleton/src/skeleton_fish.h"
#include "tests/games/wheels/skeleton/sandbox/skeleton_wheel_room.h"
#include "tests/games/wheels/skeleton/src/skeleton_wheel.h"

namespace hall {

// One line for each family.
void RegisterSkeletons(Types& types) {
  RegisterCardSkeleton(types);
  RegisterSkeletonWheel(types);
  RegisterSkeletonFish(types);
}

// A family added here needs its types registered above as well.
void AddSkeletonServers(sandbox::Sandbox& sandbox) {
  sandbox.Add<sandbox::CardSkeletonRoom>();
  sandbox.Add<sandbox::SkeletonWheelRoom>();
  sandbox.Add<sandbox::SkeletonSea>();
}

}  // namespace hall
