// Fqzs's room: eight animals, the two kinds and the shark. A round draws an animal and its kind, now and
// then the shark before them (silver, paying 24, or gold with a multiple of 30 to 99), or the house taking
// or paying all; a player may not bet on birds and beasts both. 20 s of betting, 8 s of drawing, 12 s of
// rest. A journey lays the next draw:
//
//   sandbox.fqzs { results = { 5, 2 } }                     -- the eagle, a bird
//   sandbox.fqzs { results = { 8, 9, 3 }, multiple = 0 }    -- the silver shark, then the monkey
//   sandbox.fqzs { results = { 8, 6, 3 }, multiple = 66 }   -- the gold shark at 66, then the lion
//   sandbox.fqzs { results = { -100 } }                     -- the house pays all
#pragma once

#include <map>
#include <vector>

#include "engine/base/random.h"
#include "games/wheels/common/wheel_types.h"
#include "games/wheels/fqzs/fqzs_wire.h"
#include "sandbox/games/wheels/common/wheel_room.h"

namespace hall::sandbox {

// A round's draw, as the room makes it by itself.
WheelResult FqzsDraw(Random& chance);
// The areas' limits, in whole chips.
std::vector<int64_t> FqzsLimits();
// What bets (thousandths, by area) win on a draw, in thousandths.
int64_t FqzsWinnings(const WheelResult& drawn, const std::map<int, int64_t>& bets);

class FqzsRoom : public WheelRoom<FqzsWire> {
 public:
  explicit FqzsRoom(Sandbox& sandbox);
};

}  // namespace hall::sandbox
