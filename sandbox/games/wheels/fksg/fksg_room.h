// Fksg's room: the fifteen areas, drawn in the shapes that its ring shows, 15 s of betting, 7 s of drawing
// and 14 s of rest. A journey lays the next draw:
//
//   sandbox.fksg { results = { 0, 1, 2, 3, 4 } }   -- row 0 with the star
//   sandbox.fksg { results = { -100 } }            -- the house pays every bet
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "games/wheels/fksg/fksg_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

// One ordinary area, a row 5r to 5r + 3 or a column c, c + 5, c + 10, each with none, one or all of the
// specials 4, 9 and 14; now and then the house's 100 or -100 alone.
std::vector<int> FksgDraw(Random& chance);

class FksgRoom : public WheelRoom<FksgWire> {
 public:
  explicit FksgRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox
