#include "games/cards/red_black/rules/lucky.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::red_black {
namespace {

TEST(RedBlackLucky, PairsOfNinesAndUpAndStraightsOrBetterLightTheLamp) {
  struct Case {
    std::vector<int> cards;  // by id mod 13 in the comments
    int rank;
    bool lit;
  };
  const std::vector<Case> pairs = {
      {{12, 4, 25}, 12, true},  // queen, four, queen
      {{3, 16, 7}, 3, false},   // three, three, seven
      {{13, 9, 22}, 9, true},   // king, nine, nine: the second card's rank
      {{1, 14, 5}, 1, true},    // aces
      {{13, 26, 2}, 0, true},   // kings
      {{8, 21, 2}, 8, false},   // eights
      {{10, 2, 23}, 10, true},  // tens, the pair apart
  };
  for (const Case& c : pairs) {
    EXPECT_EQ(PairRank(c.cards), c.rank) << c.cards[0];
    EXPECT_EQ(Lit({.type = kPair, .cards = c.cards}), c.lit) << c.cards[0];
  }
  EXPECT_EQ(PairRank(std::vector<int>{1, 14}), -1);
  EXPECT_FALSE(Lit({.type = kPair, .cards = {1, 14}}));
  for (int type : {kStraight, kFlush, kStraightFlush, kThreeOfAKind}) {
    EXPECT_TRUE(Lit({.type = type, .cards = {3, 16, 7}})) << type;  // whatever the pair rule says
  }
  for (int type : {0, kHighCard, kTwoThreeFive, 8})
    EXPECT_FALSE(Lit({.type = type, .cards = {1, 14, 5}})) << type;

  const std::vector<ShownHand> dark = {{.type = kPair, .cards = {3, 16, 7}},
                                       {.type = kHighCard, .cards = {1, 2, 9}}};
  EXPECT_FALSE(LuckyLit(dark));
  const std::vector<ShownHand> red_lights = {dark[0], {.type = kPair, .cards = {13, 26, 2}}};
  EXPECT_TRUE(LuckyLit(red_lights));
}

}  // namespace
}  // namespace hall::red_black
