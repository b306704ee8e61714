/*
 * Checks the betting figures of a banker table without a scene. The desk keeps the area totals,
 * the chips of the seats and of me, and my own bets of this round and the last. Confirm books a
 * bet, Move with false takes one back, CloseRound keeps the own bets for a repeat and Reset clears
 * the round. The chip maps are tried with fake chips, which wait until an answer confirms or
 * refuses them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "games/cards/common/banker/banker_desk.h"
#include "games/cards/common/banker/chip_maps.h"

namespace hall::banker {
namespace {

constexpr int kMe = 7, kSeated = 8, kStanding = 9;

TEST(BankerDesk, BetsMoveTheFiguresOfWhoeverPlacedThem) {
  // The table's areas run from 1 to 4, both ends included, so 0 and 5 below lie outside.
  BankerDesk desk(1, 4);
  desk.SetMe(kMe);
  desk.SetMine(100000);
  desk.Seat(kSeated, 50000);
  desk.Confirm({.area = 2, .amount = 10000, .player = kMe});
  desk.Confirm({.area = 2, .amount = 5000, .player = kSeated});
  // A standing player has no figure to lower, but the bet still counts in the area's total.
  desk.Confirm({.area = 3, .amount = 1000, .player = kStanding});
  EXPECT_EQ(desk.Mine(), 90000);
  EXPECT_EQ(desk.SeatChips(kSeated), 45000);
  EXPECT_EQ(desk.AreaTotal(2), 15000);
  EXPECT_EQ(desk.AreaTotal(3), 1000);
  EXPECT_EQ(desk.OwnOn(2), 10000);
  EXPECT_TRUE(desk.HasOwnBet());
  EXPECT_EQ(desk.round().Total(), 10000);
  // A refund gives back to the bettor.
  desk.Move({.area = 2, .amount = 10000, .player = kMe}, false);
  EXPECT_EQ(desk.Mine(), 100000);
  EXPECT_FALSE(desk.HasOwnBet());
  // Areas outside the table change no total.
  desk.Move({.area = 0, .amount = 1000, .player = kStanding}, true);
  desk.Move({.area = 5, .amount = 1000, .player = kStanding}, true);
  EXPECT_EQ(desk.AreaTotal(2), 5000);
}

TEST(BankerDesk, SeatedPlayerBetsFromTheSeat) {
  BankerDesk desk(1, 4);
  desk.SetMe(kMe);
  desk.SetMine(100000);
  desk.Seat(kMe, 100000);
  desk.Confirm({.area = 1, .amount = 20000, .player = kMe});
  EXPECT_EQ(desk.Mine(), 80000);
  desk.Unseat(kMe);
  EXPECT_EQ(desk.Mine(), 100000);  // the account's figure, which the seat does not change
}

TEST(BankerDesk, TheLastRoundWithOwnBetsIsTheRepeat) {
  BankerDesk desk(1, 4);
  desk.SetMe(kMe);
  desk.SetMine(100000);
  desk.Confirm({.area = 4, .amount = 1000, .player = kMe});
  desk.Confirm({.area = 1, .amount = 2000, .player = kMe});
  // The bets must be kept before Reset clears them. The second CloseRound finds none and leaves
  // the kept round as it is.
  desk.CloseRound();
  desk.Reset();
  desk.CloseRound();  // a round without bets
  ASSERT_EQ(desk.last().areas().size(), 2u);
  // Areas stay in the order of the first bet on them, so 4 comes before 1.
  EXPECT_EQ(desk.last().areas()[0].first, 4);
  EXPECT_EQ(desk.last().Total(), 3000);
  EXPECT_EQ(desk.AreaTotal(4), 0);
  EXPECT_EQ(Settled(45000, 5000, -2000), 48000);
}

// A snapshot's own bet, restored as its chips, limits further bets and is repeated; the chips it tells are
// already out of the player's figure, so restoring takes nothing.
TEST(BankerDesk, RestoredOwnBetsCountLikePlacedOnes) {
  BankerDesk desk(0, 3);
  desk.SetMe(kMe);
  desk.SetMine(90000);
  desk.RestoreOwn(2, {5000, 5000});
  desk.ShowTotal(2, 12000);
  EXPECT_EQ(desk.Mine(), 90000);
  EXPECT_EQ(desk.OwnOn(2), 10000);
  EXPECT_EQ(desk.round().On(2), 10000);
  EXPECT_EQ(desk.StakesOf(kMe), 10000);
  // 10000 lie there already, and 5000 more make 15000, over the 14000 allowed.
  EXPECT_TRUE(OverAreaLimit(desk.round(), desk.Limits(14000, 0), 2, 5000));
  desk.Confirm({.area = 0, .amount = 1000, .player = kMe});
  desk.CloseRound();
  ASSERT_EQ(desk.last().areas().size(), 2u);
  // The chips are kept one by one and not as a sum of 10000, so a repeat can place the same chips.
  EXPECT_EQ(desk.last().areas()[0].second, (std::vector<int64_t>{5000, 5000}));
  EXPECT_EQ(desk.last().Total(), 11000);
}

// Offers the calls the maps make on a chip; freed is set only by the test's own callback.
struct FakeChip {
  int64_t price;
  int area;
  int owner;
  bool returning = false;
  bool freed = false;
  int64_t Price() const { return price; }
  int Area() const { return area; }
  int Owner() const { return owner; }
  bool Returning() const { return returning; }
};

TEST(BankerChipMaps, AnswersMatchChipsByAreaAndValue) {
  std::vector<FakeChip> chips = {{1000, 1, kMe}, {5000, 1, kMe}, {1000, 2, kMe}, {1000, 1, kMe}};
  ChipMaps<FakeChip> maps;
  // The maps hold pointers into the vector, so it must not grow from here on. All four chips are
  // filed as waiting.
  for (FakeChip& chip : chips) maps.Save(chip.area, chip, true);
  const auto free = [](FakeChip& chip) { chip.freed = true; };
  EXPECT_TRUE(maps.Confirm(1, 1000));
  // Two waiting chips match area 1 and 1000; the one saved first is confirmed.
  EXPECT_EQ(maps.LyingOn(1).front(), &chips[0]);
  EXPECT_FALSE(maps.Confirm(3, 1000));
  EXPECT_FALSE(maps.Confirm(2, 5000));
  // A refusal must also match the owner, and this player has no chip there.
  EXPECT_FALSE(maps.Refuse(1, kStanding, 5000, free));
  EXPECT_TRUE(maps.Refuse(1, kMe, 5000, free));
  EXPECT_TRUE(chips[1].freed);
  EXPECT_EQ(maps.Count(), 3u);
  chips[0].returning = true;
  // A returning chip leaves the maps without being freed here, since freeing it as well would do
  // so twice.
  maps.ClearConfirmed(free);
  EXPECT_FALSE(chips[0].freed);  // its flight home frees it
  maps.ClearWaiting(free);
  EXPECT_TRUE(chips[2].freed && chips[3].freed);
  EXPECT_EQ(maps.Count(), 0u);
}

TEST(BankerDesk, SeatsMoveByTheirStakesAndNet) {
  BankerDesk desk(1, 4);
  desk.SetMe(7);
  desk.Seat(9, 50000);
  desk.Confirm({.area = 1, .amount = 10000, .player = 9});
  desk.Confirm({.area = 3, .amount = 5000, .player = 9});
  desk.Confirm({.area = 2, .amount = 1000, .player = 11});  // standing
  EXPECT_EQ(desk.SeatChips(9), 35000);
  EXPECT_EQ(desk.StakesOf(9), 15000);
  EXPECT_EQ(desk.StakesOf(11), 1000);
  // The net comes on top of the stakes, which go back to the seat: 35000 + 15000 + 15000 is 65000.
  desk.SettleSeat(9, 20000 - 5000);
  EXPECT_EQ(desk.SeatChips(9), 65000);
  desk.SettleSeat(11, 3000);  // no seat, nothing to move
  EXPECT_FALSE(desk.SeatChips(11).has_value());
  desk.Reset();
  EXPECT_EQ(desk.StakesOf(9), 0);
  // Amounts from a server that mean harm stay at the range's ends.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  EXPECT_EQ(Settled(kMost - 1, 5, 5), kMost);
  EXPECT_EQ(Settled(-kMost, -5, -5), std::numeric_limits<int64_t>::min());
  // Two bets of the largest amount would overflow a plain sum; the area's total stops at the
  // maximum.
  desk.Confirm({.area = 1, .amount = kMost, .player = 9});
  desk.Confirm({.area = 1, .amount = kMost, .player = 9});
  EXPECT_EQ(desk.AreaTotal(1), kMost);
}

}  // namespace
}  // namespace hall::banker
