#include <gtest/gtest.h>

#include <numbers>

#include "engine/base/random.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/newjinchan/coins.h"
#include "games/fishing/newjinchan/game.h"
#include "games/fishing/newjinchan/lagoon.h"
#include "games/fishing/newjinchan/seat.h"

namespace hall {
namespace {

// Of six seats the top ones are 1, 2 and 3, and each shows in the place of the seat three away; a table of
// four keeps its own rule.
TEST(NewJinChanSeats, TurnTheTopThreeToTheBottom) {
  const std::vector<int> six = {0, 1, 2, 3, 4, 5};
  std::vector<int> shown, top;
  for (const int seat : six) {
    shown.push_back(SeaKingPlayerSeat::Opposite(seat, 6));
    top.push_back(SeaKingPlayerSeat::IsTopSeat(seat, 6));
  }
  EXPECT_EQ(shown, std::vector({3, 4, 5, 0, 1, 2}));
  EXPECT_EQ(top, std::vector({0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(SeaKingPlayerSeat::Opposite(1, 4), 3);
  EXPECT_TRUE(SeaKingPlayerSeat::IsTopSeat(2, 4) && !SeaKingPlayerSeat::IsTopSeat(3, 4));
  for (const int seat : six) {
    // Its points lie on the edge it belongs to.
    const bool onTop = NewJinChanGame::kSeatBulletPositions[static_cast<size_t>(seat)].y > 375;
    EXPECT_EQ(onTop, SeaKingPlayerSeat::IsTopSeat(seat, 6)) << seat;
  }
}

TEST(NewJinChanSeats, RefuseAMuzzleThatPointsDown) {
  const FishingSetup setup = NewJinChanGame::Constants();
  EXPECT_FALSE(PointsDown(setup, 3.0999f));
  EXPECT_TRUE(PointsDown(setup, 3.1f));
  EXPECT_TRUE(PointsDown(setup, 3.1415927f));
  EXPECT_TRUE(PointsDown(setup, 4.8f));
  EXPECT_FALSE(PointsDown(setup, 0));
  EXPECT_FALSE(PointsDown(FishingSetup{}, 4.8f));
}

// A house player of the bottom right seat shows its heading turned back, up to 5 rad; any other is shown as
// it is given.
TEST(NewJinChanSeats, TurnTheHousePlayersOfTheBottomRightBack) {
  EXPECT_FLOAT_EQ(HouseHeading(4, 60000, 4.9f), 4.9f + std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(HouseHeading(4, 0, 1), 1 + std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(HouseHeading(4, 60000, 5), 5);
  EXPECT_FLOAT_EQ(HouseHeading(4, 60001, 4.9f), 4.9f);
  EXPECT_FLOAT_EQ(HouseHeading(3, 100, 1), 1);
}

// Sixties, twenties and the rest, laid out in that order; a multiple of twenty has no rest.
TEST(NewJinChanCoins, CutTheMultipleIntoSixtiesTwentiesAndTheRest) {
  using Coins = std::vector<JumpingCoin>;
  struct Case {
    int64_t multiple, wholeChips;
    Coins coins;
  };
  const Case cases[] = {{135, 1350, {{4, 600}, {4, 600}, {1, 150}}},
                        {40, 400, {{3, 200}, {3, 200}}},
                        // What is left below a whole chip of each coin is not shown.
                        {60, 605, {{4, 604}}},
                        {25, 250, {{3, 200}, {1, 50}}},
                        {7, 70, {{1, 70}}},
                        {0, 500, {}},
                        // Fewer whole chips than the multiple: each coin still shows its share.
                        {120, 12, {{4, 6}, {4, 6}}},
                        {25, 10, {{3, 8}, {1, 2}}},
                        // A catch of less than a chip jumps no coin.
                        {2, 0, {}}};
  for (const Case& each : cases) EXPECT_EQ(JumpingCoins(each.multiple, each.wholeChips * 1000), each.coins);
}

// However large the multiple, at most fifty coins jump, and the rest is still told.
TEST(NewJinChanCoins, JumpFiftyAtMost) {
  const std::vector<JumpingCoin> coins = JumpingCoins(2'147'483'647, 1'000'000'000'000);
  EXPECT_EQ(coins.size(), kMostJumpingCoins);
  EXPECT_EQ(coins.back().kind, 1);
  EXPECT_TRUE(JumpingCoins(-3, 5000).empty());
}

TEST(NewJinChanLockLine, SpacesItsDotsByTheirWidth) {
  EXPECT_EQ(LockLineDots(400, 110, 36), 5);  // (400 - 55) / 36 / 2 = 4.79
  EXPECT_EQ(LockLineDots(50, 110, 36), 0);
  EXPECT_EQ(LockLineDots(55 + 36 * 5, 110, 36), 2);  // 2.5 goes to the even number
  EXPECT_EQ(LockLineDots(400, 110, 0), 0);
}

// A change shows another sea whenever there is one.
TEST(NewJinChanSea, ChangesToAnotherSea) {
  Random chance(7);
  for (int n = 0; n < 200; ++n) {
    const int shown = n % 4;
    const int next = NextSea(4, shown, chance);
    EXPECT_NE(next, shown);
    EXPECT_TRUE(next >= 0 && next < 4);
  }
  EXPECT_EQ(NextSea(1, 0, chance), 0);
  EXPECT_EQ(NextSea(0, std::nullopt, chance), 0);
}

TEST(NewJinChanRules, HoldBuffsOneToNineEachAsItsRuleSays) {
  const Lineage& rules = NewJinChanGame::Rules();
  EXPECT_TRUE(rules.IsBuff(1) && rules.IsBuff(9) && !rules.IsBuff(10) && !rules.IsBuff(0));
  EXPECT_TRUE(rules.Rule(1).tippedAtFish && rules.IsLasting(1) && !rules.IsLasting(2));
  EXPECT_TRUE(rules.Rule(3).strikes && rules.Rule(3).originEffect == 1193);
  EXPECT_TRUE(rules.Rule(4).nets && !rules.Rule(4).gathers && rules.Rule(4).originEffect == 1194);
  EXPECT_TRUE(rules.Rule(8).pulses && rules.Rule(9).pulses && !rules.Rule(7).pulses);
  EXPECT_TRUE(rules.MovesOrigin(3) && rules.MovesOrigin(4) && !rules.MovesOrigin(8));
  const Flock& catches = NewJinChanGame::Catches();
  EXPECT_EQ(catches.calmSpecialType, 7);
  EXPECT_EQ(catches.shakeTo, 20);
  EXPECT_EQ(catches.rainbowFrom, 100);
}

}  // namespace
}  // namespace hall
