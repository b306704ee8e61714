// The nine-line machine's lamp ring: nineteen lamps, each showing a number of free spins from 3 to 21 once.
// The light runs to the lamp of the spins the server awarded; these say where it stops and where it starts
// to slow down.
#pragma once

#include <array>
#include <optional>

namespace hall::slots {

inline constexpr std::array<int, 19> kRingSpins = {21, 3, 11, 7,  13, 16, 4,  19, 8, 5,
                                                   20, 6, 12, 17, 15, 9,  14, 18, 10};

// The lamp that shows `freeSpins`; none for a count that no lamp shows.
std::optional<int> RingPosition(int freeSpins);
// The lamp ten steps before `target` along the ring, from which the light slows down.
int SlowFrom(int target);

}  // namespace hall::slots
