// How the red-black and dragon-tiger servers judge their hands. Cards are 1 to 52, thirteen to a suit from
// the ace up to the king.
#pragma once

#include <span>

namespace hall::sandbox::red_black {

// The type the table is told (the client's `red_black::kHighCard` ...): 6 three of a kind, 5 straight flush,
// 4 flush, 3 straight, 2 pair, 1 high card, and 7 for two-three-five of three different suits.
int HandType(std::span<const int> cards);
// Whether the black hand beats the red one: the higher type (two-three-five beats three of a kind and is a
// high card against anything else), then the ranks from the highest, the ace high, then the suit of the
// highest card. Two different hands never tie.
bool BlackWins(std::span<const int> black, std::span<const int> red);
// Times its stake that the lucky area pays for a round: by the best hand that lights the lamp, a pair 1,
// a straight 2, a flush 3, a straight flush 5, three of a kind 10; 0 when the lamp stays dark.
int LuckyMultiple(std::span<const int> black, std::span<const int> red);

// Dragon-tiger: 0 a tie (equal ranks), 1 the dragon, 2 the tiger; the ace lowest, the king highest.
int DragonTigerResult(int dragon, int tiger);

}  // namespace hall::sandbox::red_black
