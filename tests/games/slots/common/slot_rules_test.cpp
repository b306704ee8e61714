/*
 * Checks the shared slot rules on hand-written grids and numbers: reading a result, line and ways
 * wins, bets, pictures, sounds and the layout of a losing spin. Screens are written top row first,
 * while a Grid counts its rows from the bottom, and Screen turns one into the other. A tile's
 * position is reel × 3 + row, which the expected position lists rely on. The tests share no state,
 * so each can be read and run alone.
 */
#include "games/slots/common/rules/slot_rules.h"

#include <gtest/gtest.h>

namespace hall::slots {
namespace {

// The same numbers as the default Specials, which the line tests pass as {}; changing one side
// alone would break the run cases.
constexpr int kW = 11, kS = 10, kJ = 12;

// Rows given top first, as a player reads the screen.
Grid Screen(std::array<std::array<int, 5>, 3> rows) {
  Grid grid;
  for (int reel = 0; reel < 5; ++reel) {
    // Row 0 of the grid is the bottom of the screen, so it takes the last of the three rows
    // written, and row 2 takes the first.
    for (int row = 0; row < 3; ++row)
      grid.at(reel, row) = rows[static_cast<size_t>(2 - row)][static_cast<size_t>(reel)];
  }
  return grid;
}

// Line 0 is the middle row: a grid whose middle row is `middle` and whose other rows hold nothing that pays.
Grid Middle(std::array<int, 5> middle) { return Screen({{{9, 8, 7, 6, 5}, middle, {5, 6, 7, 8, 9}}}); }

LineWin RunOf(std::array<int, 5> middle) {
  // LineRun is given only the path of one line and not its index, so the index is filled in
  // afterwards.
  LineWin run = LineRun(Middle(middle), ThirtyLines()[0], {});
  run.line = 0;
  return run;
}

TEST(SlotRulesTest, TheFlatResultRunsFromTheTopRowDown) {
  std::vector<int> flat(15);
  for (int i = 0; i < 15; ++i) flat[static_cast<size_t>(i)] = i + 1;
  // Cell (reel, row) comes from index (2 − row) × 5 + reel: (0, 0) is index 10, which holds 11,
  // and (4, 2) is index 4, which holds 5.
  const auto grid = GridOfResult(flat, 5, 15);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->at(0, 0), 11);
  EXPECT_EQ(grid->at(0, 1), 6);
  EXPECT_EQ(grid->at(0, 2), 1);
  EXPECT_EQ(grid->at(4, 0), 15);
  EXPECT_EQ(grid->at(4, 2), 5);
  // Turning the grid back must give the same list, which proves that both directions agree on the
  // order.
  EXPECT_EQ(ResultOfGrid(*grid), flat);
  // Short, or holding a number that is no symbol: refused.
  EXPECT_FALSE(GridOfResult(std::span(flat).first(14), 5, 15));
  flat[3] = 13;
  // The last argument is the highest symbol allowed, so 13 fails against 12. Zero fails under any
  // limit, as symbols start at 1.
  EXPECT_FALSE(GridOfResult(flat, 5, 12));
  flat[3] = 0;
  EXPECT_FALSE(GridOfResult(flat, 5, 15));
  EXPECT_FALSE(MiddleRowOfResult(std::vector<int>{4, 2}, 3, 12));
  EXPECT_EQ((*MiddleRowOfResult(std::vector<int>{4, 2, 7}, 3, 12))[2], 7);
}

// The bounds belong to the lower class: 2010 is still class 1 and 2011 is class 2; 12000, four
// times the stake, is class 3 and one more is class 4. No win at all counts as class 1.
TEST(SlotRulesTest, OddsClassesMeasureTheWinAgainstThirtyLines) {
  // Bet 100 a line: 30 lines make 3000.
  EXPECT_EQ(OddsClass(0, 100), 1);
  EXPECT_EQ(OddsClass(2010, 100), 1);
  EXPECT_EQ(OddsClass(2011, 100), 2);
  EXPECT_EQ(OddsClass(6000, 100), 2);
  EXPECT_EQ(OddsClass(12000, 100), 3);
  EXPECT_EQ(OddsClass(12001, 100), 4);
}

TEST(SlotRulesTest, ARunLeadsWithTheFirstSymbolThatIsNotWild) {
  struct Case {
    std::array<int, 5> middle;
    int symbol, count;
  };
  // Wilds that follow a leading scatter lengthen its run, so kS kW kW counts 3. After a leading
  // jackpot they end it, so kJ kW kJ counts 1.
  const Case cases[] = {
      {{kW, kW, kW, kW, kW}, kW, 5},  // five wilds lead with the wild, which pays nothing
      {{kW, kW, 1, kW, 1}, 1, 5},    {{1, kW, kS, 1, 1}, 1, 2},  // a scatter ends the run
      {{kS, kW, kW, 2, 2}, kS, 3},   {{kJ, kJ, kJ, 3, 4}, kJ, 3},
      {{kJ, kW, kJ, 1, 1}, kJ, 1},   // a wild never stands in for the jackpot
      {{kW, kJ, kJ, kJ, 4}, kJ, 4},  // but a wild on the first reel counts
      {{3, 3, 3, 3, 3}, 3, 5},
  };
  for (const Case& c : cases) {
    const LineWin run = RunOf(c.middle);
    EXPECT_EQ(run.symbol, c.symbol) << c.middle[0] << c.middle[1] << c.middle[2];
    EXPECT_EQ(run.count, c.count) << c.middle[0] << c.middle[1] << c.middle[2];
  }
}

TEST(SlotRulesTest, LinesWinWhereThePayTablePaysAndJackpotRunsAreKeptForTheBonus) {
  // Middle row 1 1 1 2 3 wins on line 0; the top and bottom rows of jackpots run 4 long on lines 1 and 2.
  const Grid grid = Screen({{{kJ, kJ, kJ, kJ, 5}, {1, 1, 1, 2, 3}, {kJ, kJ, kJ, kJ, 6}}});
  // The last argument is the number of lines played. Jackpot runs are not wins here; the longest
  // goes to bonusCount and bonusLine instead.
  const LineJudge judge = LineWins(grid, ThirtyLines(), StandardPays(), {}, 30);
  ASSERT_FALSE(judge.wins.empty());
  EXPECT_EQ(judge.wins.front(), (LineWin{0, 1, 3}));
  // Wins come in strictly rising line order, so no line appears twice.
  for (size_t i = 1; i < judge.wins.size(); ++i) EXPECT_LT(judge.wins[i - 1].line, judge.wins[i].line);
  EXPECT_EQ(judge.bonusCount, 4);
  EXPECT_EQ(judge.bonusLine, 1);  // the lower of two equal runs
  // Three tiles of the middle row: 0 × 3 + 1, 1 × 3 + 1 and 2 × 3 + 1.
  EXPECT_EQ(LinePositions(judge.wins.front(), ThirtyLines()), (std::vector<int>{1, 4, 7}));
  // Only the lanes played are judged.
  EXPECT_TRUE(LineWins(grid, ThirtyLines(), StandardPays(), {}, 0).wins.empty());
}

TEST(SlotRulesTest, WaysCollectEveryMatchingTileReelByReel) {
  // No tile holds −1, so these grids have no jackpot.
  const Specials lion{.wild = 12, .scatter = 13, .jackpot = -1};
  // A on reel 0 row 1, on reel 1 rows 0 and 2, a wild on reel 2 row 1, nothing on reel 3.
  Grid grid = Screen({{{2, 1, 3, 4, 6}, {1, 3, 12, 4, 6}, {2, 1, 3, 4, 6}}});
  WaysJudge judge = WaysWins(grid, lion, false);
  EXPECT_EQ(judge.positions, (std::vector<int>{1, 3, 5, 7}));
  // Counts the tiles collected, 1 + 2 + 1; multiplying the matches per reel would give 2.
  EXPECT_EQ(judge.maxWinCount, 4);
  // Ends at reel 2: dropped.
  grid = Screen({{{2, 9, 3, 4, 6}, {1, 1, 3, 4, 6}, {2, 9, 3, 4, 6}}});
  EXPECT_TRUE(WaysWins(grid, lion, false).positions.empty());
  // A scatter is never stood in for.
  grid = Screen({{{13, 9, 3, 4, 6}, {13, 12, 12, 4, 6}, {13, 9, 3, 4, 6}}});
  judge = WaysWins(grid, lion, false);
  EXPECT_TRUE(judge.positions.empty());
  EXPECT_FALSE(judge.enterFree);
  grid = Screen({{{2, 9, 3, 4, 6}, {7, 13, 13, 4, 6}, {13, 9, 3, 4, 6}}});
  // Three real scatters, one on each of the first three reels and in different rows, open the free
  // spins. The grid before had one reel of them and wilds on the next two, which is not enough.
  EXPECT_TRUE(WaysWins(grid, lion, false).enterFree);
  // In free spins symbol 5 at both ends is a set.
  grid = Screen({{{2, 9, 3, 4, 6}, {5, 8, 7, 4, 6}, {2, 9, 3, 4, 5}}});
  // Reel 0 row 1 is position 1 and reel 4 row 0 is position 12. Nothing on the reels between has
  // to match, and the same grid pays nothing outside free spins.
  EXPECT_EQ(WaysWins(grid, lion, true).positions, (std::vector<int>{1, 12}));
  EXPECT_TRUE(WaysWins(grid, lion, false).positions.empty());
}

TEST(SlotRulesTest, TotalsAndCountersFollowTheMachine) {
  // The total is eight times the bet, not nine. The room name takes part in the choice, as the
  // same numbers under another name below give no total.
  EXPECT_EQ(BetTotal(5, 9, 1009, "OLSLOTO_NL"), 40);
  EXPECT_EQ(BetTotal(5, 1, 1009, "OLSLOTO_ELM"), 5);
  EXPECT_EQ(BetTotal(5, 9, 1009, "OLSLOTO_X"), std::nullopt);
  // Above what 32 bits hold.
  EXPECT_EQ(BetTotal(100'000'000, 30, 1003, "SLOTO_FRUIT"), 3'000'000'000);
  const std::vector<int> bets = {100, 500, 1000, 5000, 10000, 50000};
  EXPECT_EQ(LitCounter(500, bets), Counter::Mini);
  EXPECT_EQ(LitCounter(1000, bets), Counter::Mega);
  EXPECT_EQ(LitCounter(10000, bets), Counter::Monster);
  // The same kind of call with a list that does not hold the bet lights no counter.
  EXPECT_EQ(LitCounter(50000, std::vector<int>{100, 500}), Counter::None);
}

// The numbers fit 3 × (symbol − 1) + count − 2: four full reels of symbol 2 give 5, and five of
// symbol 3 give 9. A reel is full only if its three rows agree, so a single 1 on reel 0 leaves no
// picture, which is 0.
TEST(SlotRulesTest, TheRewardPicturesOfTheFullReelsAndOfTheLines) {
  EXPECT_EQ(FullReelPicture(Screen({{{2, 2, 2, 2, 1}, {2, 2, 2, 2, 3}, {2, 2, 2, 2, 1}}})), 5);
  EXPECT_EQ(FullReelPicture(Screen({{{1, 2, 2, 2, 1}, {2, 2, 2, 2, 3}, {2, 2, 2, 2, 1}}})), 0);
  EXPECT_EQ(FullReelPicture(Screen({{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}}})), 9);
  const std::vector<LineWin> wins = {{0, 1, 5}, {3, 4, 3}, {7, 2, 4}};
  // Symbol 1 five times gives picture 3 and symbol 2 four times gives 5, and 5 is the answer. The
  // run of symbol 4 between them does not affect it.
  EXPECT_EQ(LinePicture(wins), 5);
  EXPECT_EQ(LinePicture(std::span(wins).first(2)), 3);
  EXPECT_EQ(RewardPicturePath(5), "image/SlotoIcon/jinpingmei/ico_slots_jinpingmei_meinv5.png");
  // Picture 0 means none, and its path is empty.
  EXPECT_EQ(RewardPicturePath(0), "");
}

TEST(SlotRulesTest, SuspenseAndRestSoundsCountTheReelsToTheLeft) {
  // Suspense looks at the reels before the one asked about. Reel 2 has one scatter to its left and
  // gets none; reel 3 has 1 + 0 + 2 = 3 and does.
  const std::vector<ReelCounts> reels = {{.scatters = 1}, {}, {.scatters = 2}, {}, {}};
  EXPECT_FALSE(GetsSuspense(SuspenseRule::Classic, 0, {}, 0));
  EXPECT_FALSE(GetsSuspense(SuspenseRule::Classic, 2, std::span(reels).first(2), 0));
  EXPECT_TRUE(GetsSuspense(SuspenseRule::Classic, 3, std::span(reels).first(3), 0));
  const std::vector<ReelCounts> jackpots = {{.jackpots = 1}, {.jackpots = 1}, {.jackpots = 1}};
  EXPECT_TRUE(GetsSuspense(SuspenseRule::Classic, 2, std::span(jackpots).first(2), 0));
  // Jackpots have to be on each reel to the left: two are enough for reel 2 but not for reel 3.
  EXPECT_FALSE(GetsSuspense(SuspenseRule::Classic, 3, std::span(jackpots).first(2), 0));
  EXPECT_TRUE(GetsSuspense(SuspenseRule::OneLine, 1, {}, 3));
  EXPECT_FALSE(GetsSuspense(SuspenseRule::OneLine, 1, {}, 4));

  // The sound is named after the running total of scatters, up to and including this reel. Reel 1
  // brings nothing new and so gets the plain stop, and reel 2 makes it 1 + 2 = 3.
  EXPECT_EQ(RestSounds(RestRule::Counting, 0, reels), (std::vector<std::string>{"1"}));
  EXPECT_EQ(RestSounds(RestRule::Counting, 1, reels), (std::vector<std::string>{"reelStop"}));
  EXPECT_EQ(RestSounds(RestRule::Counting, 2, reels), (std::vector<std::string>{"3"}));
  const std::vector<ReelCounts> both = {{.scatters = 3, .jackpots = 2}, {.scatters = 1, .jackpots = 1}};
  // Scatters total 4 and jackpots 3 here, yet only one sound is returned, the one for the
  // scatters.
  EXPECT_EQ(RestSounds(RestRule::Counting, 1, both), (std::vector<std::string>{"4"}));
  EXPECT_EQ(RestSounds(RestRule::Dragon, 0, std::vector<ReelCounts>{{.scatters = 6}}),
            (std::vector<std::string>{"Spe5"}));
  const std::vector<ReelCounts> lion = {{.scatters = 1}, {.scatters = 1}};
  // Two sounds for one stop, and the order of the list is part of what is checked.
  EXPECT_EQ(RestSounds(RestRule::Lion, 1, lion), (std::vector<std::string>{"Fg_symbol2", "Fg_NearWin"}));
}

// Rows that are not wild pass through unchanged. A lone wild in row 0 turns into 8, a lone one in
// row 2 into 7, and one in the middle stays 10. For a pair, 8 goes to the second wild of rows 0
// and 1, and 7 to the first of rows 1 and 2.
TEST(SlotRulesTest, TheTallWildShowsItsPiecesByTheWildRows) {
  constexpr int kWild = 11;  // value 10
  EXPECT_EQ(TallWildRows({10, 10, 10}, kWild), (std::array<int, 3>{10, 10, 8}));
  EXPECT_EQ(TallWildRows({10, 10, 2}, kWild), (std::array<int, 3>{10, 8, 2}));
  EXPECT_EQ(TallWildRows({2, 10, 10}, kWild), (std::array<int, 3>{2, 7, 10}));
  EXPECT_EQ(TallWildRows({10, 2, 10}, kWild), (std::array<int, 3>{8, 2, 7}));
  EXPECT_EQ(TallWildRows({2, 10, 3}, kWild), (std::array<int, 3>{2, 10, 3}));
  EXPECT_EQ(TallWildRows({2, 3, 10}, kWild), (std::array<int, 3>{2, 3, 7}));
}

TEST(SlotRulesTest, TheLosingLayoutNeverShowsThreeMiddlingNumbers) {
  for (int chance = 0; chance < 100; chance += 7) {
    for (int place : {10, 40, 90}) {
      const auto layout = FailLayout(chance, place, chance * 13, 3, SeededNumber);
      // Only a layout whose numbers all lie from 6 to 8 is ruled out; one or two such numbers may
      // appear.
      const bool middling = std::ranges::all_of(layout, [](int n) { return n >= 6 && n <= 8; });
      EXPECT_FALSE(middling) << chance;
      for (const int n : layout) EXPECT_TRUE(n >= 1 && n <= 9);
    }
  }
}

TEST(SlotRulesTest, CharmMultiplesAreTheNumbersAfterTheEquals) {
  EXPECT_EQ(ParseCharmMultiples("a=5\r\nb=15"), (std::vector<int>{5, 15}));
  // A real line break and a written backslash followed by n both separate entries. Blank lines, a
  // line without an equals sign, a value that is no number and one too large for an int are
  // skipped without losing the entries after them.
  EXPECT_EQ(ParseCharmMultiples("a=5\\nb=50\n\n  \nc\nd=x\ne=99999999999\nf=500"),
            (std::vector<int>{5, 50, 500}));
  EXPECT_TRUE(ParseCharmMultiples("  ").empty());
  // The two tables run in opposite directions, and 0 is the answer for a count that neither knows.
  // Seven scatters give 30, so the steps of ten from 3 to 4 do not go on without end.
  EXPECT_EQ(ScattersForFreeSpins(20), 4);
  EXPECT_EQ(ScattersForFreeSpins(12), 0);
  EXPECT_EQ(FreeSpinsForScatters(3), 10);
  EXPECT_EQ(FreeSpinsForScatters(7), 30);
  EXPECT_EQ(FreeSpinsForScatters(2), 0);
}

}  // namespace
}  // namespace hall::slots
