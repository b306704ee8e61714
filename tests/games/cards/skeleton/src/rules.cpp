/*
 * Looks for an ace and sets the payout by it.
 */
#include "tests/games/cards/skeleton/src/rules.h"

#include <algorithm>

namespace hall::skeleton {

// Aces are 1, 14, 27 and 40; the range check keeps out 53.
bool HasAce(std::span<const int> faces) {
  return std::ranges::any_of(faces, [](int face) { return face >= 1 && face <= 52 && (face - 1) % 13 == 0; });
}

int64_t Payout(std::span<const int> faces, int64_t bet) { return HasAce(faces) ? bet * kPays : 0; }

}  // namespace hall::skeleton
