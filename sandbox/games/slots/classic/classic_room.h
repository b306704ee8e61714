// The classic machine's server: its themes' rooms, and the lion and dragon machines, on the slot address.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"

namespace hall::sandbox {

class ClassicSlotRoom : public SlotRoom {
 public:
  explicit ClassicSlotRoom(Sandbox& sandbox)
      : SlotRoom(sandbox, "Slots",
                 {ClassicRules("SLOTO_FRUIT"), ClassicRules("SLOTO_JPM"), ClassicRules("SLOTO_YSR", "YSR"),
                  ClassicRules("SLOTO_JS", "JS"), ClassicRules("SLOTO_CS", {}, true), LionRules(),
                  DragonRules()}) {}
};

}  // namespace hall::sandbox
