// The classic address's server: the classic themes' rooms, the lion and dragon machines, Csd, Shz and
// the five-elements machine.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"
#include "sandbox/games/slots/csd/csd_rules.h"
#include "sandbox/games/slots/five_elements/five_elements_rules.h"
#include "sandbox/games/slots/shz/shz_rules.h"

namespace hall::sandbox {

class ClassicSlotRoom : public SlotRoom {
 public:
  explicit ClassicSlotRoom(Sandbox& sandbox)
      : SlotRoom(sandbox, "Slots",
                 {ClassicRules("SLOTO_FRUIT"), ClassicRules("SLOTO_JPM"), ClassicRules("SLOTO_YSR", "YSR"),
                  ClassicRules("SLOTO_JS", "JS"), ClassicRules("SLOTO_CS", {}, true), LionRules(),
                  DragonRules(), CsdRules(), ShzRules(), FiveElementsRules()}) {}
};

}  // namespace hall::sandbox
