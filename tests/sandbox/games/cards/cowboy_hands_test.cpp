#include "sandbox/games/cards/cowboy/cowboy_hands.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::sandbox::cowboy {
namespace {

// Ids 1-13 are one suit from the ace to the king, 14-26 the next, and so on.
TEST(CowBoyHands, TheBestFiveOfSeven) {
  struct Case {
    std::vector<int> hole, board;
    int type;
  };
  const Case cases[] = {
      {{1, 13}, {12, 11, 10, 30, 45}, 10},  // ace, king, queen, jack, ten of one suit
      {{2, 3}, {4, 5, 1, 30, 45}, 9},       // the wheel, suited
      {{1, 14}, {27, 40, 5, 6, 7}, 8},      // four aces
      {{1, 14}, {27, 5, 18, 6, 7}, 7},      // aces full of fives
      {{1, 3}, {5, 7, 9, 20, 33}, 6},       // a flush
      {{1, 15}, {29, 43, 18, 40, 50}, 5},   // ace to five of mixed suits
      {{2, 15}, {28, 40, 18, 45, 50}, 4},   // three twos
      {{2, 15}, {3, 16, 18, 46, 50}, 3},    // twos and threes
      {{1, 14}, {3, 17, 19, 47, 50}, 2},    // a pair of aces
      {{1, 15}, {4, 19, 36, 47, 50}, 1},    // ace high
  };
  for (const Case& c : cases) {
    const Best best = BestOf(c.hole, c.board);
    EXPECT_EQ(best.type, c.type) << c.type;
    EXPECT_EQ(best.cards.size(), 5u);
  }
  // Of two straights the higher wins; the wheel is the lowest.
  const std::vector<int> board{3, 17, 31, 45, 26};  // three, four, five, six, king
  EXPECT_GT(Compare(BestOf(std::vector<int>{7, 34}, board), BestOf(std::vector<int>{2, 1}, board)), 0);
  // Kickers decide a pair; equal best fives tie.
  const std::vector<int> pairs{1, 14, 5, 19, 33};  // aces, five, six, seven
  EXPECT_GT(Compare(BestOf(std::vector<int>{13, 2}, pairs), BestOf(std::vector<int>{12, 2}, pairs)), 0);
  EXPECT_EQ(Compare(BestOf(std::vector<int>{2, 3}, pairs), BestOf(std::vector<int>{15, 16}, pairs)), 0);
}

TEST(CowBoyHands, HoleCardsAndTheirAreas) {
  EXPECT_EQ(HoleType(std::vector<int>{1, 14}), 5);
  EXPECT_EQ(HoleType(std::vector<int>{9, 22}), 3);
  EXPECT_EQ(HoleType(std::vector<int>{9, 10}), 4);
  EXPECT_EQ(HoleType(std::vector<int>{13, 1}), 4);  // king and ace
  EXPECT_EQ(HoleType(std::vector<int>{1, 15}), 2);  // ace and two
  EXPECT_EQ(HoleType(std::vector<int>{2, 9}), 1);
  EXPECT_EQ(HoleType(std::vector<int>{2, 22}), 0);
  EXPECT_TRUE(HoleWins(4, 3) && HoleWins(4, 4) && HoleWins(4, 6));
  EXPECT_FALSE(HoleWins(4, 5));
  EXPECT_TRUE(HoleWins(5, 5) && HoleWins(5, 7));
  EXPECT_FALSE(HoleWins(3, 7));
  EXPECT_FALSE(HoleWins(0, 3));
}

TEST(CowBoyHands, ARoundsAreas) {
  // The cowboy: a pair of aces in hand makes three aces; the bull: nine-ten suited.
  const std::vector<int> cards{1, 14, 9, 10, 27, 5, 19, 33, 52};
  const Round round = Judge(cards);
  EXPECT_EQ(round.winner, kCowboy);
  EXPECT_EQ(round.cowboy.type, 4);
  std::array<bool, kAreas> won{};
  won[kCowboy] = true;
  for (int area : {3, 4, 5, 6, 7}) won[static_cast<size_t>(area)] = true;
  won[10] = true;  // three of a kind
  EXPECT_EQ(round.won, won);

  // Both play the board's straight: a tie, which only the tie area wins.
  const std::vector<int> tie{2, 15, 28, 41, 9, 23, 37, 51, 13};
  const Round draw = Judge(tie);
  EXPECT_EQ(draw.winner, 0);
  EXPECT_TRUE(draw.won[kTie]);
  EXPECT_FALSE(draw.won[kCowboy] || draw.won[kBull]);
  EXPECT_TRUE(draw.won[10]);
  EXPECT_TRUE(draw.won[5]);  // both hold pairs

  EXPECT_EQ(ClassOf(1), 1);
  EXPECT_EQ(ClassOf(2), 1);
  EXPECT_EQ(ClassOf(3), 2);
  EXPECT_EQ(ClassOf(6), 3);
  EXPECT_EQ(ClassOf(7), 4);
  EXPECT_EQ(ClassOf(10), 5);
}

}  // namespace
}  // namespace hall::sandbox::cowboy
