/*
 * Judges a hand by the type sent with it and reads its cards just for pairs.
 */
#include "games/cards/red_black/rules/lucky.h"

#include <algorithm>

namespace hall::red_black {

int PairRank(std::span<const int> cards) {
  if (cards.size() != 3) return -1;
  const int a = cards[0] % 13, b = cards[1] % 13, c = cards[2] % 13;
  // The caller vouches for a pair, so when the first card matches neither other, those two are it:
  // ids 5, 22, 9 give ranks 5, 9, 9.
  return a == b || a == c ? a : b;
}

bool PairLit(std::span<const int> cards) {
  const int rank = PairRank(cards);
  return rank == 0 || rank == 1 || rank >= 9;
}

bool Lit(const ShownHand& hand) {
  if (hand.type >= kStraight && hand.type <= kThreeOfAKind) return true;
  return hand.type == kPair && PairLit(hand.cards);
}

bool LuckyLit(std::span<const ShownHand> hands) { return std::ranges::any_of(hands, Lit); }

}  // namespace hall::red_black
