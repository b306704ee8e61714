// The skeleton's one rule, shared with its server: a hand with an ace pays the bet twice over.
#pragma once

#include <cstdint>
#include <span>

namespace hall::skeleton {

inline constexpr int kHand = 5;
inline constexpr int kPays = 2;

// Faces 1 to 52, thirteen to a suit from the ace.
bool HasAce(std::span<const int> faces);
// What the hand pays for `bet`, the bet itself included; 0 for a hand that loses.
int64_t Payout(std::span<const int> faces, int64_t bet);

}  // namespace hall::skeleton
