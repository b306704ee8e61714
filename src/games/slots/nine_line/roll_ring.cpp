/*
 * Finds where the light stops on the ring and where it begins to slow.
 */
#include "games/slots/nine_line/roll_ring.h"

#include <algorithm>

namespace hall::slots {

std::optional<int> RingPosition(int freeSpins) {
  // The index is the lamp's place on the ring: 21 spins give 0 and 3 spins give 1.
  const auto found = std::ranges::find(kRingSpins, freeSpins);
  if (found == kRingSpins.end()) return std::nullopt;
  return static_cast<int>(found - kRingSpins.begin());
}

int SlowFrom(int target) {
  // Going back past lamp 0 wraps round the nineteen lamps, and -10 + 19 is +9. Target 12 gives 2,
  // while target 3 gives -7 and so becomes 12.
  const int from = target - 10;
  return from < 0 ? target + 9 : from;
}

}  // namespace hall::slots
