#include "sandbox/games/cards/gold_flower/gold_flower_round.h"

#include <gtest/gtest.h>

#include <numeric>

namespace hall::sandbox {
namespace {

using Money = std::array<std::optional<int64_t>, GoldFlowerRound::kSeats>;

// Seats 0, 1 and 3 play with 100 chips each at a cell score of 1; seat 1 holds three aces, seat 3 a pair.
GoldFlowerRound ThreeSeats(int banker = 0) {
  const Money money = {100000, 100000, std::nullopt, 100000, std::nullopt};
  const std::vector<GoldFlowerHand> hands = {{2, 16, 35}, {1, 14, 27}, {}, {5, 18, 9}, {}};
  return GoldFlowerRound(1, banker, money, hands);
}

int64_t Total(const GoldFlowerRound& round) {
  int64_t total = round.over() ? 0 : round.pot();  // the winner has taken the pot
  for (int s = 0; s < GoldFlowerRound::kSeats; ++s) total += round.seat(s).playing ? round.seat(s).money : 0;
  return total;
}

TEST(GoldFlowerRound, AnteTurnsAndRounds) {
  GoldFlowerRound round = ThreeSeats(3);
  EXPECT_EQ(round.pot(), 3000);
  EXPECT_EQ(round.turn(), 3);
  EXPECT_FALSE(round.AddScore(0, 1000, 2));  // not its turn
  auto step = round.AddScore(3, 1000, 2);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->next, 0);  // empty seats are skipped, and the turn wraps
  EXPECT_EQ(step->round, 1);
  ASSERT_TRUE(round.AddScore(0, 1000, 2));
  step = round.AddScore(1, 5000, 1);  // a raise to 5
  ASSERT_TRUE(step);
  EXPECT_EQ(step->next, 3);
  EXPECT_EQ(step->round, 2);  // back at the banker
  EXPECT_EQ(round.currentTimes(), 5);
  EXPECT_FALSE(round.AddScore(3, 4000, 1));  // no raise below the stake
  EXPECT_FALSE(round.AddScore(3, 1000, 2));  // nor a follow of the old one
  ASSERT_TRUE(round.Look(3));
  EXPECT_EQ(round.FollowCost(3), 10000);  // looked pays double
  EXPECT_FALSE(round.AddScore(3, 5000, 2));
  ASSERT_TRUE(round.AddScore(3, 10000, 2));
  EXPECT_EQ(Total(round), 300000);
}

TEST(GoldFlowerRound, WonByTheOthersGivingUp) {
  GoldFlowerRound round = ThreeSeats();
  ASSERT_TRUE(round.GiveUp(3));  // out of turn, as a leaver
  EXPECT_EQ(round.turn(), 0);
  auto step = round.GiveUp(0);
  ASSERT_TRUE(step);
  EXPECT_TRUE(round.over());
  EXPECT_EQ(step->next, -1);
  EXPECT_EQ(round.winner(), 1);
  const auto results = round.Results();
  EXPECT_EQ(results[1], 2000);
  EXPECT_EQ(results[0], -1000);
  EXPECT_EQ(std::accumulate(results.begin(), results.end(), int64_t{0}), 0);
  EXPECT_FALSE(round.AddScore(1, 1000, 2));  // nothing after the end
}

TEST(GoldFlowerRound, ComparisonsChosenAndForced) {
  GoldFlowerRound round = ThreeSeats();
  EXPECT_FALSE(round.Compare(0, 1, false));  // a chosen comparison waits for the third round
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(round.AddScore(round.turn(), 1000, 2));
  ASSERT_EQ(round.round(), 3);
  auto step = round.Compare(0, 3, false);  // the high card asks the pair and loses
  ASSERT_TRUE(step);
  EXPECT_EQ(step->paid, 1000);
  EXPECT_EQ(step->lost, 0);
  EXPECT_EQ(step->next, 1);
  step = round.Compare(1, -1, true);  // forced: with the next seat still in, free
  ASSERT_TRUE(step);
  EXPECT_EQ(step->other, 3);
  EXPECT_EQ(step->paid, 0);
  EXPECT_EQ(step->lost, 3);
  EXPECT_EQ(round.winner(), 1);
  EXPECT_EQ(Total(round), 300000);
}

TEST(GoldFlowerRound, AForcedComparisonThatWinsKeepsTheTurn) {
  GoldFlowerRound round = ThreeSeats(1);
  auto step = round.Compare(1, -1, true);  // three aces against the pair
  ASSERT_TRUE(step);
  EXPECT_EQ(step->lost, 3);
  EXPECT_EQ(step->next, 1);
  step = round.Compare(1, -1, true);  // and then against the high card
  ASSERT_TRUE(step);
  EXPECT_EQ(step->other, 0);
  EXPECT_EQ(step->next, -1);
  EXPECT_EQ(round.winner(), 1);
}

TEST(GoldFlowerRound, AllInBetweenTwo) {
  GoldFlowerRound three = ThreeSeats();
  EXPECT_FALSE(three.AddScore(0, 50000, 3));  // only between two
  GoldFlowerRound two = ThreeSeats();
  ASSERT_TRUE(two.GiveUp(0));
  ASSERT_TRUE(two.Look(1));
  ASSERT_TRUE(two.AddScore(1, 98000, 3));   // looked: counts as 49 at the stake of one who has not
  EXPECT_FALSE(two.AddScore(3, 98000, 3));  // the answer is 49
  const auto step = two.AddScore(3, 49000, 3);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->lost, 3);
  EXPECT_EQ(two.winner(), 1);
  EXPECT_EQ(two.Results()[3], -50000);
  EXPECT_EQ(two.seat(1).money, 100000 + 50000 + 1000);
}

}  // namespace
}  // namespace hall::sandbox
