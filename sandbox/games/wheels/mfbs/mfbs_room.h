// Mfbs's room: fifteen areas, a round of 15 s of betting, 6 s of drawing and 23 s of rest.
#pragma once

#include "games/wheels/mfbs/mfbs_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

class MfbsRoom : public WheelRoom<MfbsWire> {
 public:
  explicit MfbsRoom(Sandbox& sandbox)
      : WheelRoom(sandbox, {.mode = "Mfbs",
                            .control = "mfbs",
                            .areaCount = 15,
                            .cards = false,
                            .chips = {100, 1000, 5000, 10000},
                            .limits = std::vector<int64_t>(15, 20000),
                            .multiples = {6, 8, 8, 12, 40, 6, 8, 8, 12, 40, 6, 8, 8, 12, 40},
                            .betSeconds = 15,
                            .drawSeconds = 6,
                            .restSeconds = 23,
                            .historyLength = 20}) {}
};

}  // namespace hall::sandbox
