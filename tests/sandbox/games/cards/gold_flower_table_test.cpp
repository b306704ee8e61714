#include "sandbox/games/cards/gold_flower/gold_flower_table.h"

#include <gtest/gtest.h>

#include <asio/io_context.hpp>

#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

// A table at a cell score of 1 with one real player, who is not connected: what the table sends goes nowhere,
// and the wallet shows what the games did.
class GoldFlowerTableTest : public testing::Test {
 protected:
  GoldFlowerTableTest() : player_(wallet_.Open("me")) {
    rules_.banker = 0;
    rules_.houseThinks = 1;
  }

  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) timers_.AdvanceTo(timers_.now() + 0.25);
  }

  int64_t HouseChips() const {
    int64_t total = 0;
    for (const Account* house : wallet_.house_players()) total += house->chips();
    return total;
  }

  asio::io_context io_;
  Server server_{io_, "GoldFlower", nullptr};
  Wallet wallet_;
  Random chance_{7};
  Timers timers_;
  GoldFlowerRules rules_;
  Account& player_;
  std::unique_ptr<GoldFlowerTable> table_ =
      std::make_unique<GoldFlowerTable>(620001, 1, rules_, server_, wallet_, chance_, timers_);
};

TEST_F(GoldFlowerTableTest, ATurnThatRunsOutGivesUpAndTheHouseFinishesTheGame) {
  const int64_t before = player_.chips(), house = HouseChips();
  ASSERT_TRUE(table_->Join(player_));
  Run(1 + rules_.waitSeconds);  // two house players sit down, and the game starts with the player as banker
  EXPECT_EQ(player_.chips(), before - kChip);  // the ante
  Run(3 + rules_.turnSeconds);
  Run(120);  // the house plays the game out, and the next one starts
  EXPECT_TRUE(table_->Holds(player_));
  EXPECT_EQ(player_.chips() - before + HouseChips() - house, 0);  // nothing made or lost on the way
  EXPECT_LE(player_.chips(), before - kChip);
}

TEST_F(GoldFlowerTableTest, AllInBetweenTwoIsDecidedByTheHands) {
  rules_.housePlayers = 1;
  rules_.deals.push_back({std::vector<int>{1, 14, 27}, std::vector<int>{5, 18, 9}});  // three aces, a pair
  rules_.moves[1] = {GoldFlowerMove::Follow, GoldFlowerMove::Follow, GoldFlowerMove::AllIn};
  const int64_t before = player_.chips();
  ASSERT_TRUE(table_->Join(player_));
  Run(1 + rules_.waitSeconds + 3);
  const Account* house = wallet_.house_players()[0];
  const int64_t houseBefore = house->chips();
  for (int turn = 0; turn < 2; ++turn) {
    table_->AddScore(player_, kChip, 2);  // follow
    Run(2);
  }
  // Round 3: the player goes all in with what the poorer of the two holds, and the house answers.
  const int64_t stake = std::min(player_.chips(), houseBefore - 2 * kChip);
  table_->AddScore(player_, stake, 3);
  Run(5);
  EXPECT_EQ(house->chips(), houseBefore - 2 * kChip - stake);
  EXPECT_EQ(player_.chips(), before + 3 * kChip + stake);
}

TEST_F(GoldFlowerTableTest, LeavingDuringAGameGivesUpAndFreesTheSeatAfterIt) {
  rules_.housePlayers = 1;
  const int64_t before = player_.chips();
  ASSERT_TRUE(table_->Join(player_));
  Run(1 + rules_.waitSeconds + 3);
  table_->Exit(player_);
  EXPECT_FALSE(table_->Holds(player_));
  EXPECT_EQ(player_.chips(), before - kChip);
  EXPECT_TRUE(table_->Empty());
  Run(30);
  ASSERT_TRUE(table_->Join(player_));  // a seat is free again
}

}  // namespace
}  // namespace hall::sandbox
