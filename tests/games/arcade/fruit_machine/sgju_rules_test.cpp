/*
 * Checks the rules of a ring of 24 lamps: which area a lamp pays, in what order a round's lamps
 * are visited, how many moves lead there, and how stakes and history are kept. Moves go one way
 * round the ring, so distances wrap at 24. The functions take plain values and need no scene.
 * BetBook is the part with state: its results depend on the order of balance, bets, settlement and
 * cancel.
 */
#include "games/arcade/fruit_machine/sgju_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "protocol/games/fruit.pb.h"

namespace hall::sgju {
namespace {

TEST(SgjuRulesTest, EveryLampButTheFourLuckyOnesPaysOneArea) {
  int paying = 0;
  for (int lamp = 0; lamp < kLamps; ++lamp) {
    const int area = AreaOfLamp(lamp);
    // -1 stands for a lucky lamp here and also for a number off the ring, as the checks below
    // show.
    EXPECT_EQ(area < 0, IsLuckyLamp(lamp)) << lamp;
    if (area >= 0) {
      ++paying;
      // The two mappings must agree: a lamp that pays an area is in that area's own list.
      EXPECT_NE(std::ranges::find(LampsOfArea(area), lamp), LampsOfArea(area).end());
    }
  }
  EXPECT_EQ(paying, 20);
  for (int lamp : {4, 10, 14, 22}) EXPECT_TRUE(IsLuckyLamp(lamp));
  for (int lamp : {-1, 24, 100}) EXPECT_EQ(AreaOfLamp(lamp), -1);
  EXPECT_EQ(AreaOfLamp(23), 7);
  EXPECT_EQ(AreaOfLamp(5), 0);
}

TEST(SgjuRulesTest, TheStopVisitsTheLampsInItsOrder) {
  struct Case {
    std::vector<int> result;
    int prize;
    std::vector<int> order;
  };
  // Prize 1 puts lamp 22 first and prize 2 puts lamp 10 first, where the result has it; the other
  // lamps come in rising order. Lamps off the ring are dropped, so {30, -1, 8} leaves {8}.
  for (const Case& c :
       {Case{{5, 22}, 1, {22, 5}}, Case{{22, 5}, 1, {22, 5}}, Case{{22}, 1, {22}},
        Case{{3, 10, 15}, 2, {10, 3, 15}}, Case{{15, 10, 15}, 2, {10, 15, 15}}, Case{{3, 15}, 2, {3, 15}},
        Case{{21, 7}, 5, {7, 21}}, Case{{9, 2}, 0, {2, 9}}, Case{{30, -1, 8}, 0, {8}}, Case{{}, 0, {}}}) {
    EXPECT_EQ(StopOrder(c.result, c.prize), c.order) << c.prize;
  }
}

TEST(SgjuRulesTest, TheStopEndsOnFourSlowMovesAndTurnsOnceWhenAlreadyThere) {
  EXPECT_EQ(StopMoves(0, 10), 10);
  // A way shorter than four moves gets a full turn more: 0 + 24 here and 3 + 24 = 27 below. From
  // 20 to 2 the ring wraps: 2 - 20 + 24 = 6.
  EXPECT_EQ(StopMoves(5, 5), 24);
  EXPECT_EQ(StopMoves(5, 8), 27);  // three ahead: a full turn more
  EXPECT_EQ(StopMoves(5, 9), 4);
  EXPECT_EQ(StopMoves(20, 2), 6);
}

TEST(SgjuRulesTest, HopsFollowThePrize) {
  EXPECT_EQ(HopMoves(std::vector{22, 5}, 1), std::vector{7});
  EXPECT_TRUE(HopMoves(std::vector{22}, 1).empty());
  // Each hop starts where the last one ended: 10 to 3 is 3 - 10 + 24 = 17, then 3 to 15 is 12.
  EXPECT_EQ(HopMoves(std::vector{10, 3, 15}, 2), (std::vector{17, 12}));
  // For prize 2 the same lamp twice is a full turn, while for prize 5 below it is no move at all.
  EXPECT_EQ(HopMoves(std::vector{10, 15, 15}, 2), (std::vector{5, 24}));
  EXPECT_EQ(HopMoves(std::vector{7, 21, 21}, 5), (std::vector{14, 0}));
  EXPECT_TRUE(HopMoves(std::vector{2, 9}, 0).empty());
  EXPECT_FLOAT_EQ(HopWait(0), 0.05f);
  EXPECT_FLOAT_EQ(HopWait(3), 0.2f);
}

TEST(SgjuRulesTest, OnlyAStakedAreaIsHit) {
  const std::vector<std::pair<int, int64_t>> stakes{{0, 1000}, {7, 0}};
  // Lamp 3 pays area 0, which holds 1000.
  EXPECT_TRUE(HitsStake(std::vector{3}, stakes));
  EXPECT_FALSE(HitsStake(std::vector{23}, stakes));  // area 7 has no chips on it
  EXPECT_FALSE(HitsStake(std::vector{4, 10, 14, 22}, stakes));
}

TEST(SgjuRulesTest, TheHistoryKeepsEightAndNumbersOnFromTheLast) {
  // The lamp is taken within the ring, so each record has a picture.
  const auto record = [](int periods) {
    pb::FruitHistroyData data;
    data.set_periods(periods);
    data.add_result(periods % kLamps);
    data.set_prizetype(0);
    return data;
  };
  pb::FruitGameStartS2C round;
  round.add_result(9);
  round.add_result(3);
  round.set_prizetype(5);

  std::vector<pb::FruitHistroyData> history;
  AppendRound(history, round);
  ASSERT_EQ(history.size(), 1u);
  // An empty history starts its numbering at 1.
  EXPECT_EQ(history[0].periods(), 1);
  EXPECT_EQ(history[0].result(0), 9);  // the server's order

  for (const auto& [kept, after] : std::vector<std::pair<int, size_t>>{{7, 8}, {8, 8}, {12, 12}}) {
    history.clear();
    for (int i = kept; i >= 1; --i) history.push_back(record(i * 3));  // newest first, as the strip leaves it
    // Takes the list newest first and leaves it oldest first with the round at the back. One
    // record goes once eight are there, so 12 stay 12. With 8 kept the numbers were 3 to 24: 3
    // goes, and the round becomes 25.
    AppendRound(history, round);
    EXPECT_EQ(history.size(), after) << kept;
    EXPECT_EQ(history.back().periods(), kept * 3 + 1);
    EXPECT_EQ(history.front().periods(), kept >= 8 ? 6 : 3);
  }
  NewestFirst(history);
  // Left from the last pass: 12 * 3 + 1 = 37.
  EXPECT_EQ(history.front().periods(), 37);
  // A special prize picks the picture by its type, a plain one by its lamp.
  EXPECT_EQ(HistoryIcon(history.front()), "Art/special5");
  EXPECT_EQ(HistoryIcon(record(4)), "Art/lottery4");
  // What a server may send that the machine has not: no picture.
  for (const auto& [prize, lamp] :
       std::vector<std::pair<int, int>>{{12, 0}, {-1, 0}, {kPlain, 24}, {kPlain, -1}}) {
    pb::FruitHistroyData odd;
    odd.add_result(lamp);
    odd.set_prizetype(prize);
    EXPECT_EQ(HistoryIcon(odd), "") << prize << " " << lamp;
  }
}

TEST(SgjuRulesTest, TheBookShowsTheServersBalanceLessWhatWasPlacedSinceTheStart) {
  BetBook book;
  book.SetBalance(5000);
  EXPECT_EQ(book.Place(0, 1000, 2000), BetBook::Refusal::None);
  EXPECT_EQ(book.Place(0, 1000, 2000), BetBook::Refusal::None);  // exactly the limit
  EXPECT_EQ(book.Place(0, 1000, 2000), BetBook::Refusal::Limit);
  EXPECT_EQ(book.on(0), 2000);
  // A chip as large as a figure can be, beside a stake, is above the limit: the sum is never made.
  EXPECT_EQ(book.Place(0, INT64_MAX, INT64_MAX), BetBook::Refusal::Limit);
  // 5000 less the 2000 placed leaves 3000, which does not cover 4000.
  EXPECT_EQ(book.Place(1, 4000, 10000), BetBook::Refusal::Chips);
  EXPECT_EQ(book.shown(), 3000);
  EXPECT_EQ(book.CanStart(), BetBook::Refusal::None);

  // The round is played: the stakes stay for the next start, and a cancel gives back nothing.
  book.Settle(3000 + 6000);
  EXPECT_EQ(book.shown(), 9000);
  EXPECT_EQ(book.stake(), 2000);
  EXPECT_EQ(book.Place(2, 1000, 5000), BetBook::Refusal::None);
  // The 2000 carried over are already in the server's 9000, so just the new chip of 1000 is taken
  // off.
  EXPECT_EQ(book.shown(), 8000);
  // Cancel clears both the carried and the new stakes, but the shown balance rises by the new ones
  // alone.
  book.Cancel();
  EXPECT_EQ(book.shown(), 9000);
  EXPECT_EQ(book.CanStart(), BetBook::Refusal::NoBet);

  // A start is measured against the server's balance, not the shown one.
  book.SetBalance(1500);
  EXPECT_EQ(book.Place(3, 1000, 5000), BetBook::Refusal::None);
  book.SetBalance(500);
  EXPECT_EQ(book.CanStart(), BetBook::Refusal::NotEnough);
}

TEST(SgjuRulesTest, AllBetStopsAtTheFirstAreaThatRefuses) {
  BetBook book;
  book.SetBalance(100000);
  const std::vector<int64_t> limits{5000, 5000, 5000, 0, 5000, 5000, 5000, 5000};
  // The pair holds how many areas took the chip and why the next did not: areas 0 to 2 took it,
  // and area 3 has a limit of 0. Those chips stay placed, and later areas are not tried.
  EXPECT_EQ(book.PlaceOnAll(1000, limits), std::make_pair(3, BetBook::Refusal::Limit));
  EXPECT_EQ(book.shown(), 97000);
  EXPECT_EQ(book.stakes().size(), 3u);

  BetBook poor;
  poor.SetBalance(2500);
  EXPECT_EQ(poor.PlaceOnAll(1000, std::vector<int64_t>(8, 5000)), std::make_pair(2, BetBook::Refusal::Chips));
  EXPECT_EQ(poor.shown(), 500);
}

}  // namespace
}  // namespace hall::sgju
