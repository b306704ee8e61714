// What Zwbs's seventeen prize patterns light once the light has stopped on the target slot. Every pattern
// raises the target first, then keeps the head running down the ring one slot per prize step and raises
// further slots one after another: a colour's slots, a character's, the slot opposite, the neighbours, or
// slots of the drawn areas. Then the close shows the result and lowers what was raised.
//
//   type 0, 11, any other   the target alone
//   1 to 3                  a colour: slots 23, 19, 16, 13 and the two thirds after them (yellow, green, red)
//   4 to 7                  a character: three slots side by side from 25, 21, 18, 15
//   8                       two slots of the second and third areas, not beside the target
//   9                       the slot opposite, when it carries a drawn area
//   10, 12                  four slots of the drawn areas in the lower half of the ring
//   13                      the last slot of the second area
//   14, 15, 16              a run of 2, 3 or 4 neighbours of the drawn areas
//
// A pattern whose slots the draw does not give raises only what it finds, and goes to the close.
#pragma once

#include <span>
#include <vector>

namespace hall::wheel {

// `steps` moves of the head 0.1 s apart, and then `slot` rises.
struct ZwbsRaise {
  int steps = 0;
  int slot = 0;

  bool operator==(const ZwbsRaise&) const = default;
};

struct ZwbsPrize {
  std::vector<ZwbsRaise> raises;  // after the target's own, which comes first
  std::vector<int> lowered;       // at the close: the target, what rose, and for a run every neighbour found
};

inline constexpr int kZwbsPrizeTypes = 17;

// `results` are the draw's areas without the first 4, 9 and 14; `ring` the areas of the slots.
ZwbsPrize ZwbsPrizeOf(int type, int target, std::span<const int> results, std::span<const int> ring);
// The log's name of a pattern; empty for one that is not known.
const char* ZwbsPrizeName(int type);

}  // namespace hall::wheel
