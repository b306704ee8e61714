/*
 * Checks the settlement helpers as plain functions over lists of result codes and wins: which
 * steps a round plays and in what order, which areas lose, how many copies a chip shows, what one
 * seat gains and which payouts are impossible. A payout step carries the win it pays, so the first
 * test can trace it back to its owner. The tests share nothing but the two player ids.
 */
#include "games/cards/baccarat/baccarat_settlement.h"

#include <gtest/gtest.h>

namespace hall::baccarat {
namespace {

constexpr int kMe = 7, kOther = 8;

TEST(BaccaratSettlement, StepsFollowTheResultCodes) {
  const std::vector<int> results{kTie, kPlayerPair};
  // Two of these four wins give no step: the player pair win pays 0, and banker is not among the
  // results. The 80000 and 8000 on the tie remain as the two Payout steps.
  const std::vector<Win> wins{
      {kMe, kTie, 80000}, {kOther, kPlayerPair, 0}, {kOther, kTie, 8000}, {kMe, kBanker, 5000}};
  const std::vector<SettleStep> steps = SettlementSteps(results, wins);
  std::vector<std::pair<SettleStep::Kind, int>> seen;
  for (const SettleStep& step : steps) seen.emplace_back(step.kind, step.area);
  using enum SettleStep::Kind;
  EXPECT_EQ(seen, (std::vector<std::pair<SettleStep::Kind, int>>{{ReturnTie, kBanker},
                                                                 {ReturnTie, kPlayer},
                                                                 {Copy, kTie},
                                                                 {CrowdLeaves, kTie},
                                                                 {Payout, kTie},
                                                                 {Payout, kTie},
                                                                 {Copy, kPlayerPair},
                                                                 {CrowdLeaves, kPlayerPair}}));
  // Payouts within an area keep the order in which the wins are listed.
  EXPECT_EQ(steps[4].win.player, kMe);
  EXPECT_EQ(steps[5].win.player, kOther);
  // An area loses when its code is not among the results, so only the tie is dropped here.
  EXPECT_EQ(LosingAreas(std::vector{kBanker, kTie, kBankerPair}, results),
            (std::vector{kBanker, kBankerPair}));
}

TEST(BaccaratSettlement, CopiesShowTheOdds) {
  const int chips = 3;
  EXPECT_EQ(chips * CopiesPerChip(kTie), 33);
  EXPECT_EQ(chips * CopiesPerChip(kBankerPair), 24);
  EXPECT_EQ(CopiesPerChip(kBanker), 1);
  EXPECT_EQ(CopiesPerChip(kPlayer), 1);
  EXPECT_EQ(CopiesPerChip(kPlayerPair), 8);
  // Code 6 is no area of the table, so it gets no copies.
  EXPECT_EQ(CopiesPerChip(6), 0);
}

// On a tie a seat gains its banker and player stakes back besides its payouts.
TEST(BaccaratSettlement, ASeatsGain) {
  Stakes stakes;
  stakes.on[kBanker] = 100000;
  stakes.on[kPlayer] = 50000;
  const std::vector<Win> wins{{kMe, kTie, 88000}, {kMe, kBankerPair, 9000}, {kOther, kTie, 1000}};
  const SeatGain tie = SeatGainOf(kMe, wins, std::vector{kTie, kBankerPair}, &stakes);
  // 88000 + 9000; the other player's 1000 stays out, and so do the returned stakes, which only
  // chips includes.
  EXPECT_EQ(tie.won, 97000);
  EXPECT_EQ(tie.pairWon, 9000);
  EXPECT_EQ(tie.chips, 97000 + 150000);
  EXPECT_EQ(tie.area, kTie);
  const std::vector<Win> pairs{{kMe, kBanker, 9000}, {kMe, kBankerPair, 9000}, {kMe, kPlayerPair, 16000}};
  // The area is the one with the seat's largest win, here 16000. With 9000 on both, as in the next
  // check, banker goes before its pair.
  EXPECT_EQ(SeatGainOf(kMe, pairs, std::vector{kBanker}, nullptr).area, kPlayerPair);
  EXPECT_EQ(SeatGainOf(kMe, std::span(pairs).first(2), std::vector{kBanker}, nullptr).area, kBanker);
  EXPECT_EQ(SeatGainOf(kOther, pairs, std::vector{kBanker}, nullptr).area, 0);
  // Without a tie among the results the stakes are not added.
  EXPECT_EQ(SeatGainOf(kMe, wins, std::vector{kBanker}, &stakes).chips, 97000);
  EXPECT_EQ(SeatGainOf(0, wins, std::vector{kTie}, &stakes).chips, 0);  // an empty seat
  EXPECT_EQ(SeatGainOf(kOther, wins, std::vector{kTie}, nullptr).chips, 1000);
}

// A payout names areas of the table, amounts of nothing or more, and the own total; nobody's win is a payout
// too.
TEST(BaccaratSettlement, PayoutsThatCannotBe) {
  struct Case {
    std::vector<Win> wins;
    std::optional<int64_t> total;
    bool cannotBe;
  };
  // Zero passes both as an amount and as the total, but a missing total does not.
  const Case cases[] = {
      {{{kMe, kPlayer, 20000}, {kOther, kPlayerPair, 0}}, 120000, false},
      {{}, 0, false},
      {{{kMe, 0, 20000}}, 120000, true},
      {{{kMe, 6, 20000}}, 120000, true},
      {{{kMe, kBanker, -1}}, 120000, true},
      {{{kMe, kBanker, 20000}}, std::nullopt, true},
      {{{kMe, kBanker, 20000}}, -5, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PayoutCannotBe(c.wins, c.total) != nullptr, c.cannotBe) << testing::PrintToString(c.total);
}

}  // namespace
}  // namespace hall::baccarat
