/*
 * Registers the card game's requests through its proxy, and its three types with the engine.
 */
#include "tests/games/cards/skeleton/src/register.h"

#include "engine/base/type.h"
#include "tests/games/cards/skeleton/src/table.h"

namespace hall {

void RegisterCardSkeleton(Types& types) {
  CardSkeletonProxy::RegisterRequests();
  types.Add<CardSkeletonGame, CardSkeletonWindow, CardSkeletonBG>();
}

}  // namespace hall
