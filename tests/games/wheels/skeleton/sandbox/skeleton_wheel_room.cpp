#include "tests/games/wheels/skeleton/sandbox/skeleton_wheel_room.h"

namespace hall::sandbox {

SkeletonWheelRoom::SkeletonWheelRoom(Sandbox& sandbox)
    : WheelRoom(sandbox, AreaWheelRules("SkeletonWheel", "skeleton_wheel", 5)) {}

}  // namespace hall::sandbox
