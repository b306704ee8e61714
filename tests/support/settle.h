// Steps the world the way a journey does: each frame first waits for the background work, so results never
// depend on the machine's speed.
#pragma once

#include "engine/platform/background.h"
#include "engine/scene/world.h"

namespace hall {

inline void Settle(int frames = 1, float secondsEach = 1.0f / 60) {
  for (; frames > 0; --frames) {
    The<Background>().WaitUntilIdle();
    The<World>().Step(secondsEach);
  }
}

}  // namespace hall
