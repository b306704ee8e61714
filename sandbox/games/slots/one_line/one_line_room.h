// The server of the one-line address: the nine-line, one-line and elimination machines' rooms.
#pragma once

#include "sandbox/games/slots/common/slot_room.h"
#include "sandbox/games/slots/elimination/elimination_rules.h"
#include "sandbox/games/slots/nine_line/nine_line_rules.h"
#include "sandbox/games/slots/one_line/one_line_rules.h"

namespace hall::sandbox {

class OneLineSlotRoom : public SlotRoom {
 public:
  explicit OneLineSlotRoom(Sandbox& sandbox)
      : SlotRoom(sandbox, "OneLineSlots", {NineLineRules(), OneLineRules(), EliminationRules()}) {}
};

}  // namespace hall::sandbox
