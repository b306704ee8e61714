/*
 * Scores a round of the cowboy table from card numbers alone, with no state kept between calls.
 * Judge splits nine cards into two holes and a board; BestOf then tries the five-card picks of a
 * side's seven, scores them with OfFive and keeps the greatest by Compare. Compare looks at the
 * type first and the ranks second, so OfFive has to fill both. Hole cards are typed apart from
 * this by HoleType, and HoleWins and ClassOf turn types into winning areas.
 */
#include "sandbox/games/cards/cowboy/cowboy_hands.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace hall::sandbox::cowboy {
namespace {

constexpr int kSuitSize = 13, kAceHigh = 14;
// The values rise with the strength of the hand. Compare and ClassOf rely on that order, and 0
// stays free for a Best not yet filled.
enum Type {
  kHigh = 1,
  kPair,
  kTwoPairs,
  kThree,
  kStraight,
  kFlush,
  kFullHouse,
  kFour,
  kStraightFlush,
  kRoyal
};

// Card 1 gives 1 and becomes 14; card 13 stays 13, and card 14, the first of the next suit, is an
// ace again.
int Rank(int card) {
  const int rank = (card - 1) % kSuitSize + 1;
  return rank == 1 ? kAceHigh : rank;
}
int Suit(int card) { return (card - 1) / kSuitSize; }

// The highest card of a straight among five different ranks, the ace low in the wheel; 0 for none.
int StraightTop(std::array<int, 5> ranks) {
  std::ranges::sort(ranks, std::greater<>());
  // Among five different ranks a spread of 4 leaves no gap: 10, 9, 8, 7, 6 gives 10 - 6 = 4.
  if (ranks[0] - ranks[4] == 4) return ranks[0];
  if (ranks == std::array{kAceHigh, 5, 4, 3, 2}) return 5;
  return 0;
}

Best OfFive(const std::array<int, 5>& cards) {
  std::array<int, kAceHigh + 1> counts{};
  for (const int card : cards) ++counts[static_cast<size_t>(Rank(card))];
  // Ranks by how many of each, then by the rank.
  std::vector<std::pair<int, int>> groups;
  for (int rank = kAceHigh; rank >= 2; --rank) {
    if (counts[static_cast<size_t>(rank)] > 0) groups.emplace_back(counts[static_cast<size_t>(rank)], rank);
  }
  // Ranks 13, 4, 13, 4, 9 give {2, 13}, {2, 4}, {1, 9}, so best.ranks becomes 13, 13, 4, 4, 9 and
  // the pairs are compared before the odd card.
  std::ranges::sort(groups, std::greater<>());  // by count, then rank
  Best best;
  best.cards.assign(cards.begin(), cards.end());
  size_t k = 0;
  for (const auto& [count, rank] : groups) {
    for (int i = 0; i < count; ++i) best.ranks[k++] = rank;
  }
  const bool flush = std::ranges::all_of(cards, [&](int card) { return Suit(card) == Suit(cards[0]); });
  int top = 0;
  if (groups.size() == 5) {
    std::array<int, 5> ranks{};
    std::ranges::transform(cards, ranks.begin(), Rank);
    top = StraightTop(ranks);
  }
  // Without this the wheel would lead with 14 and beat a six-high straight; here it becomes 5, 4,
  // 3, 2, 1.
  if (top > 0) best.ranks = {top, top - 1, top - 2, top - 3, top - 4};
  if (top > 0 && flush)
    best.type = top == kAceHigh ? kRoyal : kStraightFlush;
  else if (groups[0].first == 4)
    best.type = kFour;
  else if (groups[0].first == 3 && groups[1].first == 2)
    best.type = kFullHouse;
  else if (flush)
    best.type = kFlush;
  else if (top > 0)
    best.type = kStraight;
  else if (groups[0].first == 3)
    best.type = kThree;
  else if (groups[0].first == 2 && groups[1].first == 2)
    best.type = kTwoPairs;
  else if (groups[0].first == 2)
    best.type = kPair;
  else
    best.type = kHigh;
  return best;
}

}  // namespace

int Compare(const Best& a, const Best& b) {
  if (a.type != b.type) return a.type > b.type ? 1 : -1;
  for (size_t i = 0; i < a.ranks.size(); ++i) {
    if (a.ranks[i] != b.ranks[i]) return a.ranks[i] > b.ranks[i] ? 1 : -1;
  }
  return 0;
}

Best BestOf(std::span<const int> hole, std::span<const int> board) {
  std::vector<int> cards(hole.begin(), hole.end());
  cards.insert(cards.end(), board.begin(), board.end());
  const int n = static_cast<int>(cards.size());
  Best best;
  // Every five of the cards.
  for (unsigned pick = 0; pick < (1u << n); ++pick) {
    if (std::popcount(pick) != 5) continue;
    std::array<int, 5> five{};
    size_t k = 0;
    for (int i = 0; i < n; ++i) {
      if (pick & (1u << i)) five[k++] = cards[static_cast<size_t>(i)];
    }
    const Best candidate = OfFive(five);
    if (best.type == 0 || Compare(candidate, best) > 0) best = candidate;
  }
  return best;
}

int HoleType(std::span<const int> hole) {
  if (hole.size() < kHoleCards) return 0;
  const int a = Rank(hole[0]), b = Rank(hole[1]);
  if (a == b) return a == kAceHigh ? 5 : 3;
  const int gap = std::abs(a - b);
  // The ace is also the one below the two.
  const bool consecutive = gap == 1 || (std::max(a, b) == kAceHigh && std::min(a, b) == 2);
  const bool suited = Suit(hole[0]) == Suit(hole[1]);
  if (suited && consecutive) return 4;
  if (consecutive) return 2;
  if (suited) return 1;
  return 0;
}

bool HoleWins(int type, int area) {
  const int wanted = area - kFirstHole + 1;
  if (type == wanted) return true;
  // Type 4 therefore wins areas 3, 4 and 6, while type 5 wins 5 and 7.
  if (type == 4) return wanted == 1 || wanted == 2;  // suited and consecutive
  if (type == 5) return wanted == 3;                 // a pair of aces is a pair
  return false;
}

int ClassOf(int type) {
  if (type <= kPair) return 1;
  if (type == kTwoPairs) return 2;
  if (type <= kFlush) return 3;
  if (type == kFullHouse) return 4;
  return 5;
}

Round Judge(std::span<const int> cards) {
  Round round;
  // Too few cards give a default Round: winner 0, but no area won, not even the tie.
  if (cards.size() < 2 * kHoleCards + kPublicCards) return round;
  const std::span<const int> board = cards.subspan(2 * kHoleCards, kPublicCards);
  round.cowboy = BestOf(cards.subspan(0, kHoleCards), board);
  round.bull = BestOf(cards.subspan(kHoleCards, kHoleCards), board);
  round.cowboyHole = HoleType(cards.subspan(0, kHoleCards));
  round.bullHole = HoleType(cards.subspan(kHoleCards, kHoleCards));
  const int order = Compare(round.cowboy, round.bull);
  round.winner = order > 0 ? kCowboy : order < 0 ? kBull : 0;
  // On a tie only the tie wins; the cowboy's and the bull's stakes are lost.
  round.won[kTie] = round.winner == 0;
  round.won[kCowboy] = round.winner == kCowboy;
  round.won[kBull] = round.winner == kBull;
  for (int area = kFirstHole; area < kFirstClass; ++area)
    round.won[static_cast<size_t>(area)] = HoleWins(round.cowboyHole, area) || HoleWins(round.bullHole, area);
  // On a tie both types are equal, so the cowboy's stands for both.
  const int type = round.winner == kBull ? round.bull.type : round.cowboy.type;
  // A flush, type 6, is class 3 and marks area 8 + 3 - 1 = 10.
  round.won[static_cast<size_t>(kFirstClass + ClassOf(type) - 1)] = true;
  return round;
}

}  // namespace hall::sandbox::cowboy
