// The skeleton wheel's server: the family's room on the fifteen-area rules, with 5 s of rest after a result.
// A journey sets the next draw with `sandbox.skeleton_wheel { results = { 3 } }`, which gives the room's port
// too: no lobby lists the game.
#pragma once

#include "sandbox/games/wheels/common/wheel_room.h"
#include "tests/games/wheels/skeleton/src/skeleton_wheel.h"

namespace hall::sandbox {

class SkeletonWheelRoom : public WheelRoom<SkeletonWheelWire> {
 public:
  explicit SkeletonWheelRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox
