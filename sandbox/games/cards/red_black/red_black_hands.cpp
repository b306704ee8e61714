/*
 * Judges three-card hands by combining the gold-flower type and strength with the special case of
 * two-three-five, and picks the lucky area's multiple from both hands. The winner is settled in
 * steps: the special case, then strength, then the top card's suit. Dragon-tiger compares single
 * cards by plain rank and shares only the rank helper.
 */
#include "sandbox/games/cards/red_black/red_black_hands.h"

#include <algorithm>
#include <array>

#include "games/cards/gold_flower/rules.h"
#include "games/cards/red_black/rules/lucky.h"
#include "sandbox/games/cards/gold_flower/gold_flower_hands.h"

namespace hall::sandbox::red_black {
namespace {

using hall::red_black::ShownHand;

int RankOf(int card) { return (card - 1) % 13 + 1; }  // 1 the ace ... 13 the king
// Lifts the ace above the king for choosing the top card; dragon-tiger uses `RankOf` instead,
// where the ace stays 1.
int HighRank(int card) { return RankOf(card) == 1 ? 14 : RankOf(card); }

bool TwoThreeFive(std::span<const int> cards) {
  std::array<int, 3> ranks = {RankOf(cards[0]), RankOf(cards[1]), RankOf(cards[2])};
  std::ranges::sort(ranks);
  const int s0 = gold_flower::CardSuit(cards[0]), s1 = gold_flower::CardSuit(cards[1]),
            s2 = gold_flower::CardSuit(cards[2]);
  return ranks == std::array{2, 3, 5} && s0 != s1 && s0 != s2 && s1 != s2;
}

// The suit of the highest card, the higher id first among equal ranks.
int TopSuit(std::span<const int> cards) {
  const int top = *std::ranges::max_element(
      cards, [](int a, int b) { return HighRank(a) != HighRank(b) ? HighRank(a) < HighRank(b) : a < b; });
  return gold_flower::CardSuit(top);
}

int Multiple(int type) {
  switch (type) {
    case hall::red_black::kPair: return 1;
    case hall::red_black::kStraight: return 2;
    case hall::red_black::kFlush: return 3;
    case hall::red_black::kStraightFlush: return 5;
    case hall::red_black::kThreeOfAKind: return 10;
    default: return 0;
  }
}

}  // namespace

int HandType(std::span<const int> cards) {
  // Must come before the general typing, which knows nothing of this type's own number here; the
  // others are the gold-flower value plus one.
  if (TwoThreeFive(cards)) return hall::red_black::kTwoThreeFive;
  return static_cast<int>(gold_flower::HandTypeOf(cards)) + 1;
}

bool BlackWins(std::span<const int> black, std::span<const int> red) {
  const int b = HandType(black), r = HandType(red);
  // These two checks come before the strengths because they turn the usual order round for this
  // one pairing.
  if (b == hall::red_black::kTwoThreeFive && r == hall::red_black::kThreeOfAKind) return true;
  if (r == hall::red_black::kTwoThreeFive && b == hall::red_black::kThreeOfAKind) return false;
  const auto sb = GoldFlowerStrength(black), sr = GoldFlowerStrength(red);
  if (sb != sr) return sb > sr;
  return TopSuit(black) > TopSuit(red);
}

int LuckyMultiple(std::span<const int> black, std::span<const int> red) {
  int best = 0;
  for (const auto cards : {black, red}) {
    const ShownHand hand{.type = HandType(cards), .cards = {cards.begin(), cards.end()}};
    // Both hands are looked at whoever wins, and the larger multiple counts: a lit pair beside a
    // lit flush gives 3. High card and two-three-five add 0 even when lit.
    if (hall::red_black::Lit(hand)) best = std::max(best, Multiple(hand.type));
  }
  return best;
}

int DragonTigerResult(int dragon, int tiger) {
  const int d = RankOf(dragon), t = RankOf(tiger);
  return d == t ? 0 : d > t ? 1 : 2;
}

}  // namespace hall::sandbox::red_black
