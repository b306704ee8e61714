#pragma once

#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall {

class FishingGame;

// Shows an effect of the game's bundle at a place in `parent`, until it is handed back to its pool. Null when
// there is no such effect for this device.
Object* ShowEffect(FishingGame& game, int id, Object& parent, Vec2 place = Vec2(0));
// The same, handed back after that many seconds.
Object* PlayBriefEffect(FishingGame& game, int id, Object& parent, float seconds, Vec2 place = Vec2(0));

}  // namespace hall
