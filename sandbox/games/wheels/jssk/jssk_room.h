// Jssk's room: the fifteen areas, with 13 s of rest after a result.
#pragma once

#include "games/wheels/jssk/jssk_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

class JsskRoom : public WheelRoom<JsskWire> {
 public:
  explicit JsskRoom(Sandbox& sandbox) : WheelRoom(sandbox, AreaWheelRules("Arcade", "jssk", 13)) {}
};

}  // namespace hall::sandbox
