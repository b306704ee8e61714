// How the sandbox's three-card dealer ranks hands, and deals them. Three of a kind beats a straight flush,
// which beats a flush, a straight, a pair and a high card; within a type the ranks decide, highest first
// (the ace high, except in ace-two-three, the lowest straight). Suits never rank: equal hands tie, and in a
// comparison a tie goes against the player who asked for it.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/random.h"

namespace hall::sandbox {

using GoldFlowerHand = std::array<int, 3>;

// A key that orders hands: the greater key is the better hand.
std::array<int, 4> GoldFlowerStrength(std::span<const int> hand);
// Whether `asker`'s hand wins a comparison against `other`'s.
bool GoldFlowerWins(std::span<const int> asker, std::span<const int> other);

// Hands for `seats` players from a shuffled deck; the hands given (by seat, empty where none) are dealt as
// they stand, and the rest come from what they leave.
std::vector<GoldFlowerHand> DealGoldFlower(Random& chance, int seats,
                                           std::span<const std::vector<int>> stacked);

}  // namespace hall::sandbox
