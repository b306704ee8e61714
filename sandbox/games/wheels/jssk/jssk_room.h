// Jssk's room: the fifteen areas, with 13 s of rest after a result.
#pragma once

#include "games/wheels/jssk/jssk_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

class JsskRoom : public WheelRoom<JsskWire> {
 public:
  // The rest after a result leaves the won areas a few seconds on the board once the wheel's longest ending
  // (a single area's clip, some ten seconds) is over.
  explicit JsskRoom(Sandbox& sandbox) : WheelRoom(sandbox, AreaWheelRules("Arcade", "jssk", 17)) {}
};

}  // namespace hall::sandbox
