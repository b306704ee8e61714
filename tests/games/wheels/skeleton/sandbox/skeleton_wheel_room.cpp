/*
 * Gives the shared wheel room its rules, built once when the room is constructed and adjusted
 * before they are passed on.
 */
#include "tests/games/wheels/skeleton/sandbox/skeleton_wheel_room.h"

namespace hall::sandbox {
namespace {

WheelRules Rules() {
  WheelRules rules = AreaWheelRules("SkeletonWheel", "skeleton_wheel", 5);
  rules.listed = false;
  return rules;
}

}  // namespace

SkeletonWheelRoom::SkeletonWheelRoom(Sandbox& sandbox) : WheelRoom(sandbox, Rules()) {}

}  // namespace hall::sandbox
