// Zwbs's room: the fifteen areas and a prize pattern with each draw, found on the ring's own table, and now
// and then a special beside it for the battle picture; 15 s of betting, 7 s of drawing and 20 s of rest,
// which the longest pattern needs. A journey lays the next draw and its pattern:
//
//   sandbox.zwbs { results = { 0, 5, 10 }, type = 4 }   -- the monkey king's three areas
//   sandbox.zwbs { results = { 7, 9 } }                 -- an ordinary win with the battle picture
#pragma once

#include "engine/base/random.h"
#include "games/wheels/common/wheel_types.h"
#include "games/wheels/zwbs/zwbs_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

// A pattern 0 to 16, mostly the ordinary win, and areas that its routine finds on the ring.
WheelResult ZwbsDraw(Random& chance);

class ZwbsRoom : public WheelRoom<ZwbsWire> {
 public:
  explicit ZwbsRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox
