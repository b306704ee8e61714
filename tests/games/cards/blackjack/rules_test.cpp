/*
 * Checks how card numbers turn into blackjack points, how points and blackjacks decide a hand, and
 * how an amount is split into chips. The hand tests feed card numbers to the points rule, while
 * the ending test takes finished points, so the two stages can be changed separately. The chip
 * splitter is independent of both.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "games/cards/blackjack/rules.h"
#include "games/cards/common/chip_split.h"

namespace hall {
namespace {

// Card numbers from the first block of 13, where the number is also the rank; the other blocks add
// 13, 26 or 39.
constexpr int kAce = 1, kSix = 6, kNine = 9, kTen = 10, kKing = 13, kQueen = 12, kFive = 5, kTwo = 2;
constexpr int kHidden = 0;

TEST(BlackjackRules, CardValuesByBlock) {
  for (const int ace : {1, 14, 27, 40}) {
    EXPECT_EQ(BlackjackCardOf(ace).realnum, 11);
    EXPECT_EQ(BlackjackCardOf(ace).secondreal, 1);
  }
  for (const int nine : {9, 22, 35, 48}) EXPECT_EQ(BlackjackCardOf(nine).realnum, 9);
  for (const int ten : {10, 23, 36, 49, 13, 26, 39, 52}) EXPECT_EQ(BlackjackCardOf(ten).realnum, 10);
  // A card lying face down or out of range is worth nothing, so it can be summed without a special
  // case.
  for (const int down : {0, 53, -1}) {
    EXPECT_EQ(BlackjackCardOf(down).realnum, 0);
    EXPECT_EQ(BlackjackCardOf(down).kind, BLACK_POKER_TYPE::BLACK_UNKONW);
  }
}

TEST(BlackjackRules, HandPointsAreSoftWhileAnAceCanCountEleven) {
  struct Case {
    std::vector<int> cards;
    int total, low;
  };
  // An ace counts 1, and one ace gains 10 if the total stays within 21. {ace, ace, 9} is 11 and
  // becomes 21, with low 11; {ace, 6, 9} would be 26 and stays 16. A low of 0 says there is no
  // second reading.
  const Case cases[] = {
      {{kAce}, 11, 1},
      {{kAce, kSix}, 17, 7},
      {{kAce, kSix, kNine}, 16, 0},
      {{kAce, kAce}, 12, 2},
      {{kAce, kAce, kNine}, 21, 11},
      {{kAce, kAce, kAce, kNine}, 12, 0},
      {{kAce, kAce, kTen, kTen}, 22, 0},
      {{kKing, kQueen, kFive}, 25, 0},
      {{kHidden}, 0, 0},
      {{kHidden, kAce}, 11, 1},
      {{kAce, kKing}, 21, 11},
  };
  for (const Case& c : cases) {
    const HandPoints points = PointsOf(c.cards);
    EXPECT_EQ(points.total, c.total) << testing::PrintToString(c.cards);
    EXPECT_EQ(points.low, c.low) << testing::PrintToString(c.cards);
  }
  EXPECT_TRUE(IsBlackjack(std::vector{kAce, kKing}));
  // Ace, 2 and 8 also make 21, but a blackjack takes exactly two cards.
  EXPECT_FALSE(IsBlackjack(std::vector{kAce, kTwo, 8}));
}

// How a hand ends: by points, over 21 a loss whatever the banker has, and the blackjacks first.
TEST(BlackjackRules, HandEnds) {
  // When both are over 21 the player loses, so the player's points must be checked before the
  // banker's. At 21 each, the blackjack flags decide.
  struct Case {
    int points, banker;
    bool blackjack, bankerBlackjack;
    HandEnd end;
  };
  for (const Case& c : std::vector<Case>{
           {18, 18, false, false, HandEnd::Push},
           {19, 18, false, false, HandEnd::Win},
           {17, 18, false, false, HandEnd::Loss},
           {12, 22, false, false, HandEnd::Win},
           {22, 22, false, false, HandEnd::Loss},
           {22, 17, false, false, HandEnd::Loss},
           {21, 21, true, false, HandEnd::Win},
           {21, 21, true, true, HandEnd::Push},
           {21, 21, false, true, HandEnd::Loss},
           {0, 17, false, false, HandEnd::Loss},
       }) {
    EXPECT_EQ(EndOf(c.points, c.banker, c.blackjack, c.bankerBlackjack), c.end)
        << c.points << " " << c.banker;
  }
}

TEST(ChipSplit, TakesTheDearestFirstAndUsesEveryValue) {
  // The prices are deliberately unsorted: 76 still gives 50, 10, 10, 5 and 1.
  const int prices[] = {5, 50, 10, 1};
  EXPECT_EQ(SplitIntoChips(76, prices), (std::vector{50, 10, 10, 5, 1}));
  const int dear[] = {5000, 1000};
  // The last 500 fits no chip and is dropped, just as 999 below gives no chips.
  EXPECT_EQ(SplitIntoChips(6500, dear), (std::vector{5000, 1000}));
  EXPECT_TRUE(SplitIntoChips(999, dear).empty());
  EXPECT_TRUE(SplitIntoChips(0, prices).empty());
  // An amount from a server that means harm makes a pile the table can show, and no more.
  EXPECT_EQ(SplitIntoChips(std::numeric_limits<int64_t>::max(), prices).size(), kMostChipsInSplit);
}

}  // namespace
}  // namespace hall
