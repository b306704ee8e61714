/*
 * Checks the rules that the wheel games share: choosing chips, folding bet steps, showing and
 * sending amounts, turning the light, and reading draws, histories and cards. The functions take
 * plain values and give plain values back, so no proxy or scene is set up. The two wire types
 * stand for the two ways an amount travels, as a number for JsskWire and as text for WxhhWire.
 */
#include "games/wheels/common/wheel_rules.h"

#include <gtest/gtest.h>

#include "games/wheels/common/wheel_wire.h"
#include "games/wheels/jssk/jssk_wire.h"
#include "games/wheels/wxhh/wxhh_wire.h"

namespace hall::wheel {
namespace {

TEST(WheelRulesTest, ChipsGoRoundTheOfferedOnes) {
  const std::vector<int> offered = {100, 500, 1000};
  EXPECT_EQ(NextChip(offered, 100), 500);
  EXPECT_EQ(NextChip(offered, 1000), 100);
  // A chip that is not offered leads to the first one, and with nothing offered the chip stays as
  // it was.
  EXPECT_EQ(NextChip(offered, 5), 100);
  EXPECT_EQ(NextChip({}, 5), 5);
  EXPECT_EQ(OfferedChip(offered, 1000), 1000);
  EXPECT_EQ(OfferedChip(offered, 7), 100);
}

// Steps apply in order, and a Double covers all that stands by then. Area 3 goes 1000, 2000, 4000,
// while area 2 joins with 500 after the first Double and ends at 1000. Only the difference from
// the accepted bets is sent, so area 3 sends 3000, and an area without a difference is left out.
TEST(WheelRulesTest, ConfirmSendsWhatTheStepsAddToTheAccepted) {
  const Bets accepted = {{3, 1000}, {7, 5000}};
  const std::vector<PlayerBetStep> steps = {{.type = JsskOperateType::Double},
                                            {.type = JsskOperateType::Bet, .data = {2, 500}},
                                            {.type = JsskOperateType::Double}};
  const Bets wanted = FoldSteps(accepted, steps);
  EXPECT_EQ(wanted, (Bets{{2, 1000}, {3, 4000}, {7, 20000}}));
  EXPECT_EQ(StillToSend(accepted, wanted), (AreaAmounts{{2, 1000}, {3, 3000}, {7, 15000}}));
  EXPECT_TRUE(StillToSend(accepted, accepted).empty());
}

TEST(WheelRulesTest, AmountsShowInChipsExactly) {
  EXPECT_EQ(Shown(12'345'678'901), "12345678.901");
  EXPECT_EQ(Shown(6667), "6.667");
  EXPECT_EQ(Shown(20'000), "20");
  EXPECT_EQ(Shown(0), "0");
}

TEST(WheelRulesTest, AnAmountTooLargeForItsFieldIsRefused) {
  pb::JsskAreaData area;
  EXPECT_TRUE(SetAmount<JsskWire>(area, 2'000'000'000));
  // 3'000'000'000 is past the int32 limit of 2'147'483'647; the refusal leaves the earlier amount
  // in the field.
  EXPECT_FALSE(SetAmount<JsskWire>(area, 3'000'000'000));
  EXPECT_EQ(area.data(), 2'000'000'000);
  pb::WxhhAreaData text;
  EXPECT_TRUE(SetAmount<WxhhWire>(text, 3'000'000'000));
  EXPECT_EQ(text.data(), "3000000000");
}

TEST(WheelRulesTest, AmountTextsThatDoNotParseAreSkipped) {
  pb::WxhhAllBetS2C push;
  for (const char* data : {"1500", "12x", "", "-20", " 7"}) {
    auto& entry = *push.add_betdata();
    // The entry is already counted here, so areas number from 0 and show which texts survived. A
    // negative amount parses and is kept; a leading space or trailing letter spoils the text.
    entry.set_areaid(push.betdata_size() - 1);
    entry.set_data(data);
  }
  EXPECT_EQ(AmountsOf<WxhhWire>(push.betdata(), "test"), (AreaAmounts{{0, 1500}, {3, -20}}));
}

TEST(WheelRulesTest, RingAnglesReadAsIcons) {
  EXPECT_EQ(AngleToIconIndex(0), 0);
  EXPECT_EQ(AngleToIconIndex(360), 0);
  EXPECT_EQ(AngleToIconIndex(-15), 1);
  // Icons are 15 degrees apart and count against the angle: 15 gives -1, which wraps to 23, and
  // 345 gives -23, which wraps to 1.
  EXPECT_EQ(AngleToIconIndex(15), 23);
  EXPECT_EQ(AngleToIconIndex(345), 1);
}

// Every icon's stop number brings the light onto that icon, from wherever it stands.
TEST(WheelRulesTest, TheLightRestsOnTheIconOfTheStopNumber) {
  for (int from = 0; from < kIconCount; ++from) {
    for (int icon = 0; icon < kIconCount; ++icon) {
      const int turns = LightSteps(from, StopNumberOf(icon)) + kSlowTurns;
      // A light already on its icon would pass the remainder check with no turn at all, so the
      // turns must also be positive.
      EXPECT_GT(turns, 0);
      EXPECT_EQ((from + turns) % kIconCount, icon) << "from " << from;
    }
  }
}

// A column is areas 5 apart and comes back sorted, whatever the order drawn. Areas 4 and 9 alone
// make Nothing, and beside -100 the 4 is dropped.
TEST(WheelRulesTest, OutcomesOfTheDraw) {
  struct Case {
    std::vector<int> results;
    Ending ending;
    std::vector<int> areas;
  };
  const Case cases[] = {
      {{3}, Ending::Single, {3}},
      {{12, 2, 7}, Ending::Column, {2, 7, 12}},
      {{5, 6, 7, 8}, Ending::Row, {5, 6, 7, 8}},
      {{1, 12}, Ending::Other, {1, 12}},
      {{4, 9}, Ending::Nothing, {}},
      {{}, Ending::Nothing, {}},
      {{100}, Ending::Whole, {100}},
      {{4, -100}, Ending::Whole, {-100}},
  };
  for (const Case& c : cases) {
    const Outcome outcome = OutcomeOf(c.results);
    EXPECT_EQ(outcome.ending, c.ending);
    EXPECT_EQ(outcome.areas, c.areas);
  }
}

TEST(WheelRulesTest, Lamps) {
  EXPECT_EQ(LampOf(std::vector{4, 9, 14}), 5);
  EXPECT_EQ(LampOf(std::vector{4, 100}), 0);
  EXPECT_EQ(LampOf(std::vector{-100}), 4);
  // Lamp 0 is a real lamp, so a draw without one gives nullopt.
  EXPECT_EQ(LampOf(std::vector{3}), std::nullopt);
}

TEST(WheelRulesTest, WinsAndLitAreas) {
  const Bets own = {{3, 1000}};
  EXPECT_TRUE(HasWon(std::vector{3}, own));
  EXPECT_FALSE(HasWon(std::vector{7}, own));
  // -100 wins for whoever has a bet and 100 for nobody, which matches the areas they light: all
  // 15, or none.
  EXPECT_TRUE(HasWon(std::vector{-100}, own));
  EXPECT_FALSE(HasWon(std::vector{-100}, {}));
  EXPECT_FALSE(HasWon(std::vector{100}, own));
  EXPECT_EQ(LitAreas(std::vector{-100}, 15).size(), 15u);
  EXPECT_TRUE(LitAreas(std::vector{100}, 15).empty());
  EXPECT_EQ(LitAreas(std::vector{7, 4}, 15), (std::vector{7, 4}));
}

TEST(WheelRulesTest, HistoryOrderAndNumbering) {
  const History history = {{12, {1}}, {10, {2}}, {11, {3}}, {11, {4}}};
  const auto newest = NewestFirst(history, 3);
  ASSERT_EQ(newest.size(), 3u);
  EXPECT_EQ(newest[0]->periods, 12);
  EXPECT_EQ(newest[1]->results, std::vector{3});
  EXPECT_EQ(newest[2]->results, std::vector{4});
  // The number follows the last entry, 11, not the highest, 12. At INT32_MAX it stays put, since
  // adding one would overflow.
  EXPECT_EQ(NextPeriod(history), 12);
  EXPECT_EQ(NextPeriod({}), 1);
  EXPECT_EQ(NextPeriod({{INT32_MAX, {1}}}), INT32_MAX);
}

TEST(WheelRulesTest, OnlySumsWithAPictureAreDrawn) {
  for (int sum : {0, 4, 13, 27, 100, 127, -100, -73}) EXPECT_TRUE(IsSpecialSum(sum)) << sum;
  for (int sum : {8, 1, 200, -200}) EXPECT_FALSE(IsSpecialSum(sum)) << sum;
}

TEST(WheelRulesTest, Cards) {
  struct Case {
    int code, area;
  };
  // The areas fit (code - 1) / 13 in whole numbers: 30 gives 29 / 13 = 2, and 53 and 54 both give
  // 4.
  for (const Case& c :
       {Case{1, 0}, Case{13, 0}, Case{14, 1}, Case{30, 2}, Case{52, 3}, Case{53, 4}, Case{54, 4}}) {
    EXPECT_EQ(CardArea(c.code), c.area) << c.code;
  }
  EXPECT_FALSE(IsCard(0));
  EXPECT_FALSE(IsCard(55));
}

}  // namespace
}  // namespace hall::wheel
