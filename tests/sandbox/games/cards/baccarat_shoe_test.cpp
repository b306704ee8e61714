#include "sandbox/games/cards/baccarat/baccarat_shoe.h"

#include <gtest/gtest.h>

#include <map>

namespace hall::sandbox::baccarat {
namespace {

TEST(BaccaratShoe, PointsDropTheTens) {
  EXPECT_EQ(PointOf(1), 1);
  EXPECT_EQ(PointOf(22), 9);  // the nine of the second suit
  for (const int ten : {10, 11, 12, 13, 49, 52}) EXPECT_EQ(PointOf(ten), 0) << ten;
  EXPECT_EQ(PointOf(std::vector{7, 8}), 5);
  EXPECT_EQ(PointOf(std::vector{9, 13, 1}), 0);
}

// The banker's third card by his point and the player's third card's point (-1: the player stood).
TEST(BaccaratShoe, TheBankersTableau) {
  struct Case {
    int banker, third;
    bool draws;
  };
  for (const Case c :
       {Case{2, 8, true}, Case{3, 8, false}, Case{3, 9, true}, Case{4, 1, false}, Case{4, 2, true},
        Case{4, 7, true}, Case{5, 3, false}, Case{5, 4, true}, Case{6, 5, false}, Case{6, 6, true},
        Case{6, 7, true}, Case{7, 6, false}, Case{5, -1, true}, Case{6, -1, false}}) {
    const int card = c.third == 0 ? 10 : c.third;
    EXPECT_EQ(BankerDraws(c.banker, c.third < 0 ? nullptr : &card), c.draws) << c.banker << " " << c.third;
  }
  EXPECT_TRUE(PlayerDraws(5));
  EXPECT_FALSE(PlayerDraws(6));
}

TEST(BaccaratShoe, StackedCoupsFollowTheTableau) {
  Random random(7);
  Shoe shoe;
  shoe.Shuffle(random);
  struct Case {
    std::vector<int> cards;
    std::vector<int> player, banker;
    int winner;
  };
  for (const Case& c : {
           // Player 8 natural against the banker's 7: no draws.
           Case{{3, 4, 5, 3}, {3, 5}, {4, 3}, 2},
           // Player 2 draws a 6; the banker's 5 draws on a six.
           Case{{1, 2, 1, 3, 6, 10}, {1, 1, 6}, {2, 3, 10}, 2},
           // Player stands on 7; the banker's 3 draws a 4 and ties.
           Case{{3, 1, 4, 2, 4}, {3, 4}, {1, 2, 4}, 3},
           // The banker's 3 stands on the player's third 8.
           Case{{1, 2, 2, 1, 8}, {1, 2, 8}, {2, 1}, 1},
       }) {
    shoe.Stack(c.cards);
    const Coup coup = shoe.Deal(random);
    EXPECT_EQ(coup.player, c.player);
    EXPECT_EQ(coup.banker, c.banker);
    EXPECT_EQ(coup.Winner(), c.winner);
  }
}

TEST(BaccaratShoe, EightDecksAndTheCutCard) {
  Random random(3);
  Shoe shoe;
  shoe.Shuffle(random);
  ASSERT_EQ(shoe.left(), 416u);
  std::map<int, int> seen;
  while (!shoe.Spent()) ++seen[shoe.Draw(random)];
  EXPECT_EQ(shoe.left(), 14u);
  EXPECT_EQ(seen.size(), 52u);
  for (const auto& [card, times] : seen) EXPECT_LE(times, 8);
  Coup pairs{.player = {5, 18}, .banker = {5, 6}};
  EXPECT_TRUE(pairs.PlayerPair());
  EXPECT_FALSE(pairs.BankerPair());
}

}  // namespace
}  // namespace hall::sandbox::baccarat
