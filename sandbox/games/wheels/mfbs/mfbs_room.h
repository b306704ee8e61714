// Mfbs's room: the fifteen areas, with 23 s of rest after a result.
#pragma once

#include "games/wheels/mfbs/mfbs_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

class MfbsRoom : public WheelRoom<MfbsWire> {
 public:
  explicit MfbsRoom(Sandbox& sandbox) : WheelRoom(sandbox, AreaWheelRules("Mfbs", "mfbs", 23)) {}
};

}  // namespace hall::sandbox
