#include "sandbox/games/cards/red_black/red_black_hands.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::sandbox::red_black {
namespace {

// Ids 1-13 are one suit from the ace to the king, 14-26 the next, and so on.
TEST(RedBlackHands, TypesAndTheirOrder) {
  struct Case {
    std::vector<int> cards;
    int type;
  };
  const std::vector<Case> ladder = {
      {{1, 14, 27}, 6},   // three aces
      {{12, 13, 1}, 5},   // queen-king-ace of one suit
      {{1, 13, 4}, 4},    // a flush
      {{12, 26, 40}, 3},  // queen-king-ace
      {{1, 14, 5}, 2},    // a pair of aces
      {{13, 26, 12}, 2},  // a pair of kings
      {{1, 26, 11}, 1},   // ace, king, jack
      {{2, 16, 35}, 1},   // two, three, nine
  };
  for (size_t i = 0; i < ladder.size(); ++i) {
    EXPECT_EQ(HandType(ladder[i].cards), ladder[i].type) << i;
    if (i + 1 < ladder.size()) {
      EXPECT_TRUE(BlackWins(ladder[i].cards, ladder[i + 1].cards)) << i;
      EXPECT_FALSE(BlackWins(ladder[i + 1].cards, ladder[i].cards)) << i;
    }
  }
}

TEST(RedBlackHands, TwoThreeFiveBeatsOnlyThreeOfAKind) {
  const std::vector<int> two_three_five = {2, 16, 31};  // three suits
  const std::vector<int> trips = {13, 26, 39}, high = {2, 16, 33};
  EXPECT_EQ(HandType(two_three_five), 7);
  EXPECT_EQ(HandType(std::vector<int>{2, 3, 31}), 1);  // two of one suit: a plain high card
  EXPECT_TRUE(BlackWins(two_three_five, trips));
  EXPECT_FALSE(BlackWins(trips, two_three_five));
  EXPECT_FALSE(BlackWins(two_three_five, std::vector<int>{1, 14, 5}));  // a pair
  EXPECT_TRUE(BlackWins(high, two_three_five));                         // the lowest high card of all
}

TEST(RedBlackHands, EqualRanksGoToTheSuitOfTheHighestCard) {
  const std::vector<int> low_suit = {1, 15, 35}, high_suit = {40, 28, 48};  // ace, two, nine both
  EXPECT_TRUE(BlackWins(high_suit, low_suit));
  EXPECT_FALSE(BlackWins(low_suit, high_suit));
}

TEST(RedBlackHands, TheLuckyAreaPaysByTheBestLitHand) {
  struct Case {
    std::vector<int> black, red;
    int multiple;
  };
  const std::vector<Case> cases = {
      {{2, 16, 35}, {1, 26, 11}, 0},   // two high cards
      {{8, 21, 2}, {1, 26, 11}, 0},    // a pair of eights stays dark
      {{13, 26, 2}, {1, 26, 11}, 1},   // a pair of kings
      {{12, 26, 40}, {13, 26, 2}, 2},  // a straight and a pair
      {{1, 13, 4}, {12, 26, 40}, 3},   // a flush
      {{12, 13, 1}, {2, 16, 35}, 5},   // a straight flush
      {{2, 16, 35}, {1, 14, 27}, 10},  // three aces on red
      {{2, 16, 31}, {1, 26, 11}, 0},   // two-three-five
  };
  for (const Case& c : cases) EXPECT_EQ(LuckyMultiple(c.black, c.red), c.multiple) << c.black[0];
}

TEST(RedBlackHands, DragonTigerRanksTheAceLowest) {
  EXPECT_EQ(DragonTigerResult(13, 1), 1);  // king over ace
  EXPECT_EQ(DragonTigerResult(1, 2), 2);
  EXPECT_EQ(DragonTigerResult(5, 18), 0);  // fives of two suits
  EXPECT_EQ(DragonTigerResult(26, 12), 1);
}

}  // namespace
}  // namespace hall::sandbox::red_black
