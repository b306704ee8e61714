// How the Niuniu server judges five cards: what they make, which of two hands wins, and how many times the
// stake the winner's hand pays. Cards are 1 to 52, thirteen to a suit from the ace up to the king.
#pragma once

#include <cstdint>
#include <span>

namespace hall::sandbox::niuniu {

inline constexpr int kHandSize = 5;

int RankOf(int card);    // 1 (ace) to 13 (king)
int SuitOf(int card);    // 0 to 3
int PointsOf(int card);  // the court cards count 10

// 0 no bull, 1 to 9 the bull's points, 10 bull-bull, then 11 straight, 12 five court cards, 13 flush,
// 14 full house, 15 four of a kind and 16 five small cards.
int HandType(std::span<const int> cards);
// Whether `hand` beats `other`: the higher type, then the highest card, king high, then its suit.
bool Beats(std::span<const int> hand, std::span<const int> other);
// Times the stake that a won hand of `type` pays or a lost one takes.
int Multiple(int type);

}  // namespace hall::sandbox::niuniu
