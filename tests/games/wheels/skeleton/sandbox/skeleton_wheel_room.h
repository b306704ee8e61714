// The skeleton wheel's server: the family's room on the fifteen-area rules, with 5 s of rest after a result.
// It opens when a journey first asks for it, so that the lobby never lists the game:
//
//   local port = sandbox.skeleton_wheel {}.port
//   sandbox.skeleton_wheel { results = { 3 } }   -- the next draw
#pragma once

#include "sandbox/games/wheels/common/wheel_room.h"
#include "tests/games/wheels/skeleton/src/skeleton_wheel.h"

namespace hall::sandbox {

class SkeletonWheelRoom : public WheelRoom<SkeletonWheelWire> {
 public:
  explicit SkeletonWheelRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox
