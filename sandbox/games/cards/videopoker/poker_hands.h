// What a five-card hand of video poker is worth. Faces are 1 to 54: thirteen to a suit from the ace, then the
// small and the big joker, which stand for any card.
#pragma once

#include <span>

namespace hall::sandbox {

// 1 five of a kind, 2 royal flush, 3 straight flush, 4 four of a kind, 5 full house, 6 flush, 7 straight,
// 8 three of a kind, 9 two pairs, 10 a pair of jacks or better; 0 nothing.
int PokerHandType(std::span<const int> faces);

}  // namespace hall::sandbox
