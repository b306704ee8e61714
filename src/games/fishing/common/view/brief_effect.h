#pragma once

#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall {

class FishingGame;

// Shows an effect of the game's bundle at a place in `parent`, and hands it back to its pool after that many
// seconds. Null when there is no such effect for this device.
Object* PlayBriefEffect(FishingGame& game, int id, Object& parent, float seconds, Vec2 place = Vec2(0));

}  // namespace hall
