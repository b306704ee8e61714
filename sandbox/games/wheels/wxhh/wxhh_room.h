// Wxhh's room: five suits, a round of 15 s of betting, 5 s of drawing and 8 s of rest.
#pragma once

#include "games/wheels/wxhh/wxhh_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

class WxhhRoom : public WheelRoom<WxhhWire> {
 public:
  explicit WxhhRoom(Sandbox& sandbox)
      : WheelRoom(sandbox, {.mode = "Wxhh",
                            .control = "wxhh",
                            .areaCount = 5,
                            .draw = WheelDraw::Card,
                            .chips = {10, 100, 1000, 5000},
                            .limits = std::vector<int64_t>(5, 50000),
                            .multiples = {4, 4, 4, 4, 20},
                            .betSeconds = 15,
                            .drawSeconds = 5,
                            .restSeconds = 8,
                            .historyLength = 46}) {}
};

}  // namespace hall::sandbox
