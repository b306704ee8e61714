/*
 * Sorts a five-card hand into a type from 0 to 16 and compares two hands by type, then by highest
 * card. The type tests run from the highest down, so a hand that fits several gets the best, and
 * the bull is counted only when none fits. Nothing is stored between calls.
 */
#include "sandbox/games/cards/niuniu/niuniu_hands.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace hall::sandbox::niuniu {
namespace {

constexpr int kRanks = 13, kCourt = 11, kSmall = 4, kSmallSum = 10;

// The card that decides between two hands of one type.
int Highest(std::span<const int> cards) {
  return *std::ranges::max_element(cards, {}, [](int card) { return RankOf(card) * 4 + SuitOf(card); });
}

// Looks for a pair whose removal leaves three cards worth a multiple of ten. Such a pair has the
// same last digit as the total, so the first one found settles it: points 10, 10, 10, 3, 4 total
// 37, taking out 3 and 4 leaves 30, and the bull is 7.
int Bull(std::span<const int> cards) {
  const int total =
      std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int card) { return sum + PointsOf(card); });
  for (size_t a = 0; a < cards.size(); ++a) {
    for (size_t b = a + 1; b < cards.size(); ++b) {
      const int pair = PointsOf(cards[a]) + PointsOf(cards[b]);
      if ((total - pair) % 10 == 0) return pair % 10 == 0 ? 10 : pair % 10;
    }
  }
  return 0;
}

}  // namespace

int RankOf(int card) { return (card - 1) % kRanks + 1; }
int SuitOf(int card) { return (card - 1) / kRanks; }
int PointsOf(int card) { return std::min(RankOf(card), 10); }

int HandType(std::span<const int> cards) {
  // Also keeps the copy into the five-element `ranks` below within bounds.
  if (cards.size() != kHandSize) return 0;
  std::array<int, kRanks + 1> counts{};
  for (const int card : cards) ++counts[static_cast<size_t>(RankOf(card))];
  const int most = *std::ranges::max_element(counts);
  const bool pairToo = std::ranges::count(counts, 2) == 1;
  const int sum =
      std::accumulate(cards.begin(), cards.end(), 0, [](int s, int card) { return s + RankOf(card); });
  const bool small = std::ranges::all_of(cards, [](int card) { return RankOf(card) <= kSmall; });
  const bool flush = std::ranges::all_of(cards, [&](int card) { return SuitOf(card) == SuitOf(cards[0]); });
  const bool court = std::ranges::all_of(cards, [](int card) { return RankOf(card) >= kCourt; });
  std::array<int, kHandSize> ranks{};
  std::ranges::transform(cards, ranks.begin(), RankOf);
  std::ranges::sort(ranks);
  const bool straight = most == 1 && ranks.back() - ranks.front() == kHandSize - 1;
  // The sum alone is not enough: four aces and a five add up to 9, yet count as four of a kind.
  if (small && sum <= kSmallSum) return 16;
  if (most == 4) return 15;
  if (most == 3 && pairToo) return 14;
  if (flush) return 13;
  if (court) return 12;
  if (straight) return 11;
  return Bull(cards);
}

bool Beats(std::span<const int> hand, std::span<const int> other) {
  const int mine = HandType(hand), theirs = HandType(other);
  if (mine != theirs) return mine > theirs;
  const int a = Highest(hand), b = Highest(other);
  return RankOf(a) * 4 + SuitOf(a) > RankOf(b) * 4 + SuitOf(b);
}

int Multiple(int type) {
  if (type >= 14) return 5;
  if (type >= 11) return 4;
  if (type == 10) return 3;
  if (type >= 7) return 2;
  return 1;
}

}  // namespace hall::sandbox::niuniu
