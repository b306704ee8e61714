/*
 * Finds the best type that five cards can make when every face above 52 is a joker. The search
 * puts each of the 52 cards in a joker's place, recursing until no joker is left, then classes the
 * plain hand and keeps the better result on the way back.
 */
#include "sandbox/games/cards/videopoker/poker_hands.h"

#include <algorithm>
#include <array>
#include <vector>

namespace hall::sandbox {
namespace {

constexpr int kSuitSize = 13, kDeckSize = 52;
constexpr int kAce = 1, kJack = 11, kTen = 10;

// The order is the ranking: `Better` takes the smaller number, so a new type has to stand at its
// proper strength. Nothing is 0 and is handled apart.
enum Type {
  kNothing = 0,
  kFiveOfAKind,
  kRoyalFlush,
  kStraightFlush,
  kFourOfAKind,
  kFullHouse,
  kFlush,
  kStraight,
  kThreeOfAKind,
  kTwoPairs,
  kHighPair,
};

int Rank(int face) { return (face - 1) % kSuitSize + 1; }
int Suit(int face) { return (face - 1) / kSuitSize; }

// Without jokers; a smaller number is a better hand, except for nothing.
int Plain(const std::array<int, 5>& faces) {
  std::array<int, kSuitSize + 1> counts{};
  for (const int face : faces) ++counts[static_cast<size_t>(Rank(face))];
  std::vector<int> groups;
  for (const int count : counts) {
    if (count > 0) groups.push_back(count);
  }
  std::ranges::sort(groups, std::greater<>());
  const bool flush = std::ranges::all_of(faces, [&](int face) { return Suit(face) == Suit(faces[0]); });
  bool straight = false, royal = false;
  // Five groups mean five different ranks, without which a spread of 4 would not prove a straight:
  // 2, 2, 3, 4, 6 spans 4 too.
  if (groups.size() == 5) {
    std::array<int, 5> ranks{};
    std::ranges::transform(faces, ranks.begin(), Rank);
    std::ranges::sort(ranks);
    straight = ranks[4] - ranks[0] == 4;
    // The ace also ends a straight above the king.
    royal = ranks == std::array{kAce, kTen, kJack, 12, 13};
    straight = straight || royal;
  }
  if (groups[0] == 5) return kFiveOfAKind;
  if (straight && flush) return royal ? kRoyalFlush : kStraightFlush;
  if (groups[0] == 4) return kFourOfAKind;
  if (groups[0] == 3 && groups[1] == 2) return kFullHouse;
  if (flush) return kFlush;
  if (straight) return kStraight;
  if (groups[0] == 3) return kThreeOfAKind;
  if (groups[0] == 2 && groups[1] == 2) return kTwoPairs;
  if (groups[0] == 2) {
    // Only jacks, queens, kings and aces count; a pair of tens falls through to nothing.
    for (int rank = kJack; rank <= kSuitSize; ++rank) {
      if (counts[static_cast<size_t>(rank)] == 2) return kHighPair;
    }
    if (counts[kAce] == 2) return kHighPair;
  }
  return kNothing;
}

int Better(int a, int b) {
  if (a == kNothing) return b;
  if (b == kNothing) return a;
  return std::min(a, b);
}

// Tries every card for each joker from `index` on.
int Best(std::array<int, 5> faces, size_t index) {
  for (; index < faces.size(); ++index) {
    if (faces[index] > kDeckSize) break;
  }
  if (index == faces.size()) return Plain(faces);
  int best = kNothing;
  // Cards already in the hand are tried as well, which is how four sevens and a joker become five
  // of a kind. Nothing beats that, so the search stops there.
  for (int face = 1; face <= kDeckSize && best != kFiveOfAKind; ++face) {
    faces[index] = face;
    best = Better(best, Best(faces, index + 1));
  }
  return best;
}

}  // namespace

int PokerHandType(std::span<const int> faces) {
  // The array below holds exactly five faces, so any other number is turned away before the copy.
  if (faces.size() != 5) return kNothing;
  std::array<int, 5> hand{};
  std::ranges::copy(faces, hand.begin());
  return Best(hand, 0);
}

}  // namespace hall::sandbox
