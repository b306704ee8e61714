#include <gtest/gtest.h>

#include <vector>

#include "sandbox/games/cards/niuniu/niuniu_hands.h"

namespace hall::sandbox::niuniu {
namespace {

// A card from its rank (1 the ace, 13 the king) and suit (0 to 3).
int C(int rank, int suit = 0) { return suit * 13 + rank; }

TEST(NiuniuHands, TypesOfEveryKindOfHand) {
  struct Case {
    std::vector<int> cards;
    int type;
  };
  const Case cases[] = {
      {{C(1), C(1, 1), C(2), C(2, 1), C(3)}, 16},             // five small, 9 in all
      {{C(1), C(2), C(3), C(4), C(4, 1)}, 4},                 // small ranks but 14 in all: a bull of 4
      {{C(9), C(9, 1), C(9, 2), C(9, 3), C(5)}, 15},          // four of a kind
      {{C(6), C(6, 1), C(6, 2), C(2), C(2, 1)}, 14},          // full house
      {{C(2), C(5), C(9), C(12), C(13)}, 13},                 // flush
      {{C(11), C(12, 1), C(13, 2), C(11, 3), C(12, 2)}, 12},  // five court cards
      {{C(5), C(6, 1), C(7, 2), C(8), C(9, 3)}, 11},          // straight
      {{C(3), C(7, 1), C(13, 2), C(5, 3), C(5, 1)}, 10},      // 3+7+K, and 5+5: bull-bull
      {{C(3), C(7, 1), C(13, 2), C(5, 3), C(4, 1)}, 9},       // 3+7+K, and 5+4
      {{C(2), C(3, 1), C(5, 2), C(8, 3), C(9, 1)}, 7},        // 3+8+9, and 2+5
      {{C(1), C(2, 1), C(4, 2), C(6, 3), C(9, 1)}, 0},        // no three make ten
  };
  for (const Case& hand : cases) EXPECT_EQ(HandType(hand.cards), hand.type) << hand.type;
}

TEST(NiuniuHands, HigherTypeThenHighestCardThenSuit) {
  const std::vector<int> bull9 = {C(3), C(7, 1), C(13, 2), C(5, 3), C(4, 1)};
  const std::vector<int> bull7 = {C(2), C(3, 1), C(5, 2), C(8, 3), C(9, 1)};
  EXPECT_TRUE(Beats(bull9, bull7));
  EXPECT_FALSE(Beats(bull7, bull9));
  // Both no bull: the king beats the queen; two kings, the higher suit.
  const std::vector<int> kingHigh = {C(1), C(2, 1), C(3, 2), C(4, 3), C(13, 1)};
  const std::vector<int> queenHigh = {C(1, 1), C(2, 2), C(3, 3), C(4, 1), C(12, 1)};
  const std::vector<int> kingHigher = {C(1, 2), C(2, 3), C(3, 1), C(4, 2), C(13, 3)};
  EXPECT_EQ(HandType(kingHigh), 0);
  EXPECT_TRUE(Beats(kingHigh, queenHigh));
  EXPECT_TRUE(Beats(kingHigher, kingHigh));
  EXPECT_FALSE(Beats(kingHigh, kingHigh));
}

TEST(NiuniuHands, MultiplesByType) {
  const int expected[] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 5};
  for (int type = 0; type <= 16; ++type) EXPECT_EQ(Multiple(type), expected[type]) << type;
}

}  // namespace
}  // namespace hall::sandbox::niuniu
