/*
 * Checks the table rules that need no screen: timing and landing of flying chips, splitting
 * amounts into chips, refusing bets, reading round results, spotting impossible server data and
 * seating players. Most tests build small inputs by hand and compare the answer with a worked
 * value. The bet checks share a running record of own bets, to which a bet is added only after it
 * was judged, so the order of those calls matters. The data checks return an empty text for
 * acceptable input and otherwise name the offending value.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "games/cards/common/banker/rules/bets.h"
#include "games/cards/common/banker/rules/chips.h"
#include "games/cards/common/banker/rules/flights.h"
#include "games/cards/common/banker/rules/possible.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/common/banker/rules/seats.h"

namespace hall::banker {
namespace {

TEST(BankerFlights, GroupsSpreadByTheirSize) {
  // The counts sit on both sides of several steps: 5 and 6, 15 and 16, 100 and 101. The time grows
  // with the group but stays at 2.8 s from 101 chips on.
  const std::pair<int, float> spreads[] = {{1, 0.4f},  {5, 0.4f},  {6, 1.0f},   {15, 1.0f},  {16, 1.5f},
                                           {31, 2.0f}, {50, 2.0f}, {100, 2.5f}, {101, 2.8f}, {500, 2.8f}};
  for (const auto& [count, seconds] : spreads) EXPECT_FLOAT_EQ(SpreadTime(count), seconds) << count;
  EXPECT_FLOAT_EQ(StartDelay(0, 1), 0);
  // A group's time is divided by its size: five chips share 0.4 s, so they leave 0.08 s apart.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(StartDelay(i, 5), 0.08f * static_cast<float>(i), 1e-6) << i;
  // Ten chips share 1.0 s, which puts index 7 at 0.7 s.
  EXPECT_NEAR(StartDelay(7, 10), 0.7f, 1e-6);
}

TEST(BankerFlights, ARepeatFlownSeveralTimesOverlapsItsChips) {
  // Two chips five times each: ten flights, chip 1's a step behind chip 0's (a step is 0.4 s / 2).
  const std::vector<Flight> two = CopiedFlights(2, 5);
  ASSERT_EQ(two.size(), 10u);
  // The list holds all copies of chip 0 and then those of chip 1. Copy k of chip c leaves at 0.2 *
  // (c + k) s, so chip 1's first copy starts together with chip 0's second.
  for (int copy = 0; copy < 5; ++copy) {
    EXPECT_EQ(two[static_cast<size_t>(copy)].chip, 0);
    EXPECT_NEAR(two[static_cast<size_t>(copy)].delay, 0.2f * static_cast<float>(copy), 1e-6);
    EXPECT_NEAR(two[static_cast<size_t>(5 + copy)].delay, 0.2f * static_cast<float>(copy + 1), 1e-6);
  }
  // A lone chip flies four times, 0.4 s apart; flown once, a group leaves as a plain group.
  const std::vector<Flight> lone = CopiedFlights(1, 5);
  // Five copies were asked for, but a lone chip is held to four; the last leaves at 3 * 0.4 = 1.2
  // s.
  ASSERT_EQ(lone.size(), 4u);
  EXPECT_NEAR(lone.back().delay, 1.2f, 1e-6);
  const std::vector<Flight> once = CopiedFlights(10, 1);
  ASSERT_EQ(once.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(once[static_cast<size_t>(i)].delay, StartDelay(i, 10), 1e-6) << i;
  EXPECT_EQ(CopiedFlights(1, 1).size(), 1u);
  EXPECT_TRUE(CopiedFlights(0, 5).empty());
}

TEST(BankerFlights, LandingsStayInTheScatterAndRepeatBySeed) {
  // The default scatter has 20 seeds, as seed 19 wraps to 0 below. Its upper limits are exclusive,
  // hence the strict comparisons.
  const Scatter scatter;
  std::vector<Vec2> round;
  for (int seed = 0; seed < scatter.seeds; ++seed) {
    const Vec2 offset = LandingOffset(scatter, seed);
    EXPECT_GE(offset.x, -80);
    EXPECT_LT(offset.x, 80);
    EXPECT_GE(offset.y, -20);
    EXPECT_LT(offset.y, 20);
    round.push_back(offset);
  }
  EXPECT_EQ(NextSeed(scatter, 19), 0);
  // The offset depends on the seed alone, so a full turn of the seeds brings back the first
  // landing.
  EXPECT_EQ(LandingOffset(scatter, NextSeed(scatter, 19)), round[0]);
  EXPECT_NE(round[0], round[1]);
}

TEST(BankerFlights, ChipsLieWhollyInTheirBed) {
  // A scatter 280 wide and 80 high, too large for some of the beds below, which forces the offsets
  // to be squeezed.
  const Scatter wide{.min = {-140, -50}, .limit = {140, 30}, .seeds = 50};
  struct Case {
    Vec2 bed;
    float scale;
  };
  // A roomy bed keeps the chip whole; a bed lower or narrower than a chip shrinks it to itself.
  for (const Case& bed :
       {Case{{400, 200}, 1}, Case{{240, 96}, 1}, Case{{172, 48}, 0.75f}, Case{{40, 96}, 0.625f}}) {
    for (int seed = 0; seed < wide.seeds; ++seed) {
      const Landing landing = InBed(LandingOffset(wide, seed), wide, bed.bed);
      // The scale is the bed's smaller side over the chip's side of 64, capped at 1: 48 / 64 =
      // 0.75 and 40 / 64 = 0.625.
      EXPECT_FLOAT_EQ(landing.scale, bed.scale);
      const float half = kChipSide * landing.scale / 2;
      // The chip's outer edge counts, not its middle, so half its scaled side is added; the small
      // slack absorbs float rounding.
      EXPECT_LE(std::abs(landing.offset.x) + half, bed.bed.x / 2 + 1e-3f) << seed;
      EXPECT_LE(std::abs(landing.offset.y) + half, bed.bed.y / 2 + 1e-3f) << seed;
    }
  }
  // Where the scatter fits, a chip lands where it was drawn, round the bed's middle.
  const Scatter narrow{.min = {-10, -4}, .limit = {11, 5}, .seeds = 5};
  // A bed of 200 by 100 leaves the chip's middle 68 and 18 either way, more than this scatter
  // uses, so the offset passes unchanged.
  EXPECT_EQ(InBed({7, -3}, narrow, {200, 100}).offset, Vec2(7, -3));
  // The far ends of the scatter reach the bed's edges, and the order of two landings holds.
  EXPECT_FLOAT_EQ(InBed({139, 29}, wide, {240, 96}).offset.x, 88);
  // A chip of 64 in a bed 96 high can move 48 - 32 = 16 from the middle, so the lowest draw lands
  // at -16. Across, 120 - 32 gives the 88 above, reached by 139 because the limit of 140 is never
  // drawn.
  EXPECT_FLOAT_EQ(InBed({-140, -50}, wide, {240, 96}).offset.y, -16);
  EXPECT_LT(InBed({-20, 0}, wide, {240, 96}).offset.x, InBed({20, 0}, wide, {240, 96}).offset.x);
}

TEST(BankerChips, LayOutTakesTheDearestThatFit) {
  const int room[] = {1000, 10000, 100000};
  // The remaining 500 is below the cheapest chip and is left out, so the chips can add up to less
  // than the amount.
  EXPECT_EQ(LayOut(111500, room), (std::vector<int>{100000, 10000, 1000}));
  EXPECT_TRUE(LayOut(500, room).empty());
}

TEST(BankerChips, ARepeatShowsAtMostThreeOfTheDearest) {
  const int room[] = {1000, 10000, 100000, 1000000};
  // Five chips of 1,000,000 would fit but three are shown. The two left out are not changed into
  // smaller chips: the rest goes on from 120,000, as 100,000 and two of 10,000.
  EXPECT_EQ(RepeatChips(5120000, room), (std::vector<int>{1000000, 1000000, 1000000, 100000, 10000, 10000}));
  EXPECT_EQ(RepeatChips(12000000, room), (std::vector<int>{1000000, 1000000, 1000000}));
  // Any number of room values serves, in any order.
  const int two[] = {5000, 1000};
  EXPECT_EQ(RepeatChips(12000, two), (std::vector<int>{5000, 5000, 1000, 1000}));
  EXPECT_TRUE(RepeatChips(12000, {}).empty());
  const int buttons[] = {1000, 5000, 1000};
  // Buttons count from 1, the first match wins for a value that occurs twice, and 0 means that no
  // button has it.
  EXPECT_EQ(ButtonOf(buttons, 1000), 1);
  EXPECT_EQ(ButtonOf(buttons, 5000), 2);
  EXPECT_EQ(ButtonOf(buttons, 7000), 0);
}

// The checks run in a fixed order: closed betting first, then too few chips, then the multiple.
// The first that fails is the refusal given.
TEST(BankerBets, SingleBetsAreRefusedInOrder) {
  OwnBets bets;
  const BetLimits limits{.chips = 10000000, .areaLimit = 5000000, .multiple = 10};
  EXPECT_EQ(CheckBet(false, bets, limits, 1, 1000), Refusal::Closed);
  EXPECT_EQ(CheckBet(true, bets, {.chips = 999, .areaLimit = 5000000, .multiple = 10}, 1, 1000),
            Refusal::TooPoor);
  // A stake equal to the chips in hand is still allowed.
  EXPECT_EQ(CheckBet(true, bets, {.chips = 1000, .areaLimit = 5000000}, 1, 1000), std::nullopt);
  // Multiple: the round's own bets stay below the chips before it over the multiple.
  EXPECT_EQ(CheckBet(true, bets, limits, 1, 1000000), Refusal::OverMultiple);
  EXPECT_EQ(CheckBet(true, bets, limits, 1, 500000), std::nullopt);
  bets.Add(1, 500000);
  // The chips already exclude the first bet, so it is added back: 9,500,000 + 500,000 gives the
  // same bound of 1,000,000, which the two bets together reach.
  EXPECT_EQ(CheckBet(true, bets, {.chips = 9500000, .areaLimit = 5000000, .multiple = 10}, 2, 500000),
            Refusal::OverMultiple);
  // No multiple told yet refuses nothing.
  EXPECT_EQ(CheckBet(true, bets, {.chips = 9500000, .areaLimit = 5000000, .multiple = 0}, 2, 500000),
            std::nullopt);
}

TEST(BankerBets, TheAreaLimitCountsConfirmedBetsOfThatArea) {
  OwnBets bets;
  bets.Add(2, 3000000);
  bets.Add(2, 1000000);
  const BetLimits limits{.chips = 100000000, .areaLimit = 5000000, .multiple = 5};
  // Area 2 already holds 4,000,000. One million more meets the limit exactly and passes, two
  // million more exceed it, and area 3 starts from nothing.
  EXPECT_EQ(CheckBet(true, bets, limits, 2, 1000000), std::nullopt);
  EXPECT_EQ(CheckBet(true, bets, limits, 2, 2000000), Refusal::OverLimit);
  EXPECT_EQ(CheckBet(true, bets, limits, 3, 2000000), std::nullopt);
}

TEST(BankerBets, ARepeatIsJudgedWhole) {
  OwnBets last, now;
  const BetLimits limits{.chips = 10000000, .areaLimit = 1000, .multiple = 10};
  EXPECT_EQ(CheckRepeat(true, last, now, limits), Refusal::NothingToRepeat);
  last.Add(3, 200000);
  last.Add(1, 100000);
  last.Add(3, 200000);
  // Area 3 was bet on first and stays in front although area 1 came between its two bets; areas
  // keep the order of their first bet.
  EXPECT_EQ(last.areas().front().first, 3);
  EXPECT_EQ(last.Total(), 500000);
  EXPECT_EQ(CheckRepeat(false, last, now, limits), Refusal::Closed);
  EXPECT_EQ(CheckRepeat(true, last, now, limits), std::nullopt);  // the area limit is the server's
  EXPECT_EQ(CheckRepeat(true, last, now, {.chips = 400000, .multiple = 10}), Refusal::TooPoor);
  // The whole repeat of 500,000 is weighed against 5,000,000 / 10, and equality is refused as for
  // a single bet.
  EXPECT_EQ(CheckRepeat(true, last, now, {.chips = 5000000, .multiple = 10}), Refusal::OverMultiple);
}

// The sign is dropped before rounding, so a loss of 3,000 over 1,000 shows 3 and 2,500 shows 3 as
// well. A zero base gives 0 instead of a division.
TEST(BankerResults, MultiplesRoundUp) {
  EXPECT_EQ(ShownMultiple(-3000, 1000), 3);
  EXPECT_EQ(ShownMultiple(2500, 1000), 3);
  EXPECT_EQ(ShownMultiple(1000, 1000), 1);
  EXPECT_EQ(ShownMultiple(0, 1000), 0);
  EXPECT_EQ(ShownMultiple(5000, 0), 0);
}

TEST(BankerResults, BadgesOfTheHandTypes) {
  EXPECT_EQ(BadgeOf(0).center, "image/niuniu/niuniu_font0.png");
  const HandBadge seven = BadgeOf(7);
  // Type 7 is put together from two pictures, left and right; 0 and the types from 11 to 16 have a
  // single one in the center.
  EXPECT_EQ(seven.left, "image/niuniu/niuniu_font10.png");
  EXPECT_EQ(seven.right, "image/niuniu/niuniu_font7.png");
  EXPECT_TRUE(seven.center.empty());
  EXPECT_EQ(BadgeOf(10).right, "image/niuniu/niuniu_font10.png");
  EXPECT_EQ(BadgeOf(11).center, "image/niuniu/niuniu_shunzi.png");
  EXPECT_EQ(BadgeOf(16).center, "image/niuniu/niuniu_wuxiaoniu.png");
  EXPECT_FALSE(BadgeOf(17).shown);
  EXPECT_FALSE(BadgeOf(-1).shown);
  EXPECT_EQ(HandVoice(16), "f1_nn16");
}

TEST(BankerResults, TheWinStandsWhereItPaidMost) {
  struct Case {
    std::vector<int64_t> areas, own;
    int area;
  };
  // Areas that won are candidates, and the player's own net picks among them. The answer is the
  // area's index, or -1 when none won.
  const Case cases[] = {
      {{-5, 10, -10}, {0, 10, -10}, 1},  // the side that won and paid
      {{5, 10, -10}, {20, 10, 0}, 0},    // the middle area paid more
      {{-5, -10, 10}, {-5, -10, 0}, 2},  // nothing paid the player there: where it won
      {{0, 10, 10}, {0, 0, 30}, 2},      // the second of two that won
      {{-5, -10, -10}, {0, 0, 0}, -1},   // nothing won
      {{-5, 10, -10}, {}, 1},            // the player's own nets untold
  };
  for (const Case& c : cases) EXPECT_EQ(WinArea(c.areas, c.own), c.area) << c.area;
}

TEST(BankerResults, TheLineOfWhatTheStakesDid) {
  struct Case {
    std::vector<StakeOutcome> outcomes;
    int text;
    std::vector<int64_t> amounts;
  };
  // Each outcome is a stake with its net. The sign of the net sorts the stake into won, lost or
  // returned, and the amounts add up stakes, not nets: a net of 20,000 on 10,000 counts as 10,000.
  // In the mixed case the lost 5,000 and the returned 2,000 merge into 7,000.
  const Case cases[] = {
      {{{10000, 1}}, kStakeWon, {10000}},
      {{{10000, -1}, {5000, -3}}, kStakeLost, {15000}},
      {{{10000, 0}}, kStakeBack, {10000}},
      {{{10000, 20000}, {5000, -5000}, {2000, 0}}, kStakeWonAndNot, {10000, 7000}},
      {{{10000, -1}, {2000, 0}}, kStakeLostAndBack, {10000, 2000}},
      {{{0, 1}, {-5, -1}}, 0, {}},  // nothing staked says nothing
      {{}, 0, {}},
      {{{INT64_MAX, 1}, {1000, 1}}, kStakeWon, {INT64_MAX}},  // held at the end of the range
  };
  for (const Case& c : cases) {
    const StakeLine line = LineOf(c.outcomes);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.amounts, c.amounts) << c.text;
  }
}

TEST(BankerPossible, WhatNoTableHoldsIsNamed) {
  // The two layouts number differently: areas 1 to 4 with a banker on seat 0 outside seats 1 to 8,
  // against areas 0 to 2 and seats 0 to 5 with no banker seat. Area 0 is therefore wrong at one
  // table and right at the other.
  const BankerLayout niuniu{.firstArea = 1, .areas = 4, .firstSeat = 1, .lastSeat = 8, .bankerSeat = 0};
  const BankerLayout duel{.firstArea = 0, .areas = 3, .firstSeat = 0, .lastSeat = 5, .bankerSeat = -1};
  const auto bets = [](std::vector<Bet> list) { return BetReply{.code = 10000, .bets = std::move(list)}; };
  EXPECT_EQ(Impossible(bets({{.area = 4, .amount = 500, .player = 7}}), niuniu), "");
  EXPECT_EQ(Impossible(bets({{.area = 0, .amount = 500, .player = 7}}), niuniu), "a bet on area 0");
  EXPECT_EQ(Impossible(bets({{.area = 0, .amount = 500, .player = 7}}), duel), "");
  EXPECT_EQ(Impossible(bets({{.area = 3, .amount = 500, .player = 7}}), duel), "a bet on area 3");
  // The first bet is fine, so the text must name the second, where the area is valid but the
  // amount is negative.
  EXPECT_EQ(Impossible(bets({{.area = 1, .amount = 500}, {.area = 2, .amount = -5}}), duel),
            "a bet of -5 on area 2");
  // The withdrawal's own form names no area.
  EXPECT_EQ(Impossible(bets({{.area = -1, .amount = 0, .player = 7}}), duel), "");

  // Cards run from 1 to 52. A 0 is a card's back and passes only when the caller allows backs; 53
  // and -1 fail either way.
  const std::vector<int> pack{1, 13, 52}, backs{0, 52};
  EXPECT_EQ(Impossible(pack, false), "");
  EXPECT_EQ(Impossible(backs, true), "");
  EXPECT_EQ(Impossible(backs, false), "the card 0");
  for (const int card : {53, 60, -1})
    EXPECT_EQ(Impossible(std::vector<int>{2, card}, true), fmt::format("the card {}", card));
  RoundResult result{.hands = {{.cards = {1, 2, 3}}, {.cards = {4, 99}}}};
  // The entry is the hand's index from 0, so the second hand is entry 1.
  EXPECT_EQ(Impossible(result), "the card 99 in entry 1");
  result.hands[1].cards.pop_back();
  EXPECT_EQ(Impossible(result), "");
  // A result that deals nobody a card, its areas' figures however they read, ends no round.
  for (const RoundResult& dealt : {RoundResult{}, RoundResult{.hands = {{.bets = 10000, .net = 20000}, {}}}})
    EXPECT_EQ(Impossible(dealt), "no card of any hand");
  // A snapshot may show a card's back.
  RoomData room{.hands = {{.cards = {0, 0, 0}}, {.cards = {5, 0}}}};
  EXPECT_EQ(Impossible(room), "");
  room.hands[1].cards.push_back(53);
  EXPECT_EQ(Impossible(room), "the card 53 in entry 1");

  // Seat 0 lies outside the range 1 to 8 and passes only as the banker's seat.
  for (const int seat : {0, 1, 8}) EXPECT_EQ(ImpossibleSeat(seat, niuniu), "") << seat;
  for (const int seat : {9, -2}) EXPECT_EQ(ImpossibleSeat(seat, niuniu), fmt::format("seat {}", seat));
  EXPECT_EQ(ImpossibleSeat(0, duel), "");
  EXPECT_EQ(ImpossibleSeat(6, duel), "seat 6");
}

TEST(BankerSeats, ASnapshotSeatsEachPlayerOnce) {
  // Player 7 appears twice, and the later record wins. Player 0 marks an empty seat, and seat 0
  // falls outside the range asked for first.
  const SeatRecord records[] = {{.player = 7, .seat = 2},
                                {.player = 8, .seat = 5},
                                {.player = 7, .seat = 4},
                                {.player = 9, .seat = 0},
                                {.player = 0, .seat = 3}};
  // The list has an entry for each seat from 1 to 8, so seat n is found at index n - 1, and empty
  // seats keep their number.
  const std::vector<SeatRecord> seats = SeatsOf(records, 1, 8);
  ASSERT_EQ(seats.size(), 8u);
  EXPECT_EQ(seats[1].player, 0);  // 7 moved on from seat 2
  EXPECT_EQ(seats[1].seat, 2);
  EXPECT_EQ(seats[3].player, 7);
  EXPECT_EQ(seats[4].player, 8);
  EXPECT_EQ(SeatsOf(records, 0, 0)[0].player, 9);
  EXPECT_EQ(BankerNewsOf({.code = kNewBanker, .seat = 0}), BankerNews::NewBanker);
  // The same code means two things: with a seat the player has queued, with seat -1 the player has
  // left.
  EXPECT_EQ(BankerNewsOf({.code = kAccepted, .seat = 0}), BankerNews::Queued);
  EXPECT_EQ(BankerNewsOf({.code = kAccepted, .seat = -1}), BankerNews::Left);
}

}  // namespace
}  // namespace hall::banker
