#include "games/slots/common/rules/edge_runs.h"

#include <gtest/gtest.h>

#include <array>

namespace hall::slots {
namespace {

using Row = std::array<int, 5>;

// A screen whose middle row is `middle` (line 0), with other rows that hold no run of their own.
std::array<int, 15> Middle(const Row& middle) {
  std::array<int, 15> cells = {3, 4, 5, 6, 7, 0, 0, 0, 0, 0, 5, 6, 7, 8, 3};
  // Column c of the middle row is cell 5 + c, the same row-by-row numbering that makes cell 12
  // column 2 of the bottom row.
  for (int c = 0; c < 5; ++c) cells[static_cast<size_t>(5 + c)] = middle[static_cast<size_t>(c)];
  return cells;
}

std::vector<EdgeRun> LineZero(const EdgePolicy& policy, const Row& middle) {
  const auto cells = Middle(middle);
  std::vector<EdgeRun> runs;
  // All nine lines are judged, but other lines may report runs too, so the filter keeps the case
  // tables down to what the middle row alone earns.
  for (const EdgeRun& run : EdgeRuns(cells, NineLinesA(), 9, policy)) {
    if (run.line == 0) runs.push_back(run);
  }
  return runs;
}

constexpr int A = 2, B = 9, C = 8, G = kCsdGoldWild, S = kCsdSilverWild, X = kCsdScatter;

// Runs read as line, first column, length, symbol: B A A A A gives {0, 1, 4, A}, a run that
// reaches the right edge from column 1. B A A A C gives nothing, since its three touch neither
// edge. In A A G B B the one wild serves both sides, so two runs of 3 share column 2. S G G X A
// has three leading wilds and no run, while five wilds do count, and a mix of the two kinds counts
// as S.
TEST(EdgeRunsTest, CsdRunsFromEitherEdgeWithWildsAndThePayTable) {
  struct Case {
    Row middle;
    std::vector<EdgeRun> runs;
  } cases[] = {
      {{A, A, A, B, A}, {{0, 0, 3, A}}}, {{B, A, A, A, A}, {{0, 1, 4, A}}},
      {{B, C, A, A, A}, {{0, 2, 3, A}}}, {{B, A, A, A, C}, {}},
      {{G, G, A, A, B}, {{0, 0, 4, A}}}, {{A, A, G, B, B}, {{0, 0, 3, A}, {0, 2, 3, B}}},
      {{A, A, A, A, A}, {{0, 0, 5, A}}}, {{G, S, G, G, G}, {{0, 0, 5, S}}},
      {{G, G, G, G, G}, {{0, 0, 5, G}}}, {{S, G, G, X, A}, {}},
      {{X, A, A, A, A}, {{0, 1, 4, A}}}, {{A, A, X, A, A}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineZero(CsdEdges(), c.middle), c.runs)
        << c.middle[0] << c.middle[1] << c.middle[2] << c.middle[3] << c.middle[4];
  }
}

TEST(EdgeRunsTest, CsdScattersNeverMakeALineAndABetterRunTakesTheFirstOnesPlace) {
  // Only the symbol of each run is checked, so other lines are free to win here as long as none of
  // them is led by the scatter.
  const std::array<int, 15> scatters = {X, X, X, X, X, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6};
  for (const EdgeRun& run : EdgeRuns(scatters, NineLinesA(), 9, CsdEdges())) EXPECT_NE(run.symbol, X);
  // Line 1 (the top row) is found before line 3 that shares its corner; the full row of A replaces the
  // shorter runs found from columns 1 and 2 and stays first.
  const std::array<int, 15> top = {A, A, A, A, A, 3, 4, 5, 6, 7, 8, 3, 4, 5, 6};
  const auto runs = EdgeRuns(top, NineLinesA(), 9, CsdEdges());
  // ASSERT stops the test here on an empty list, since reading runs[0] below would be undefined.
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0], (EdgeRun{1, 0, 5, A}));
}

// A symbol gets one run per line, its longest, yet two symbols may each keep theirs. a W W W W
// gives 5 of a from the left and then 4 of W from column 1, in that order. W W b b b gives only
// the 5 of b.
TEST(EdgeRunsTest, ShzKeepsTheLongestRunOfEachSymbolAndAppendsIt) {
  constexpr int W = kShzWild, a = 2, b = 3;
  struct Case {
    Row middle;
    std::vector<EdgeRun> runs;
  } cases[] = {
      {{a, a, a, a, a}, {{0, 0, 5, a}}},
      {{b, a, a, a, a}, {{0, 1, 4, a}}},
      {{a, a, a, a, b}, {{0, 0, 4, a}}},
      {{b, a, a, a, b}, {}},
      {{b, b, a, a, a}, {{0, 2, 3, a}}},
      {{W, W, W, W, W}, {{0, 0, 5, W}}},
      {{W, a, a, b, b}, {{0, 0, 3, a}}},
      {{W, W, b, b, b}, {{0, 0, 5, b}}},
      {{a, a, W, b, b}, {{0, 0, 3, a}, {0, 2, 3, b}}},
      {{a, W, W, W, W}, {{0, 0, 5, a}, {0, 1, 4, W}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LineZero(ShzEdges(), c.middle), c.runs)
        << c.middle[0] << c.middle[1] << c.middle[2] << c.middle[3] << c.middle[4];
  }
}

TEST(EdgeRunsTest, FiveElementsDropsAWildThatCompletesAnElementLine) {
  constexpr int W = kFiveElementsWild, fire = 11, a = 2;
  // Two fires and a wild would make 3, but a wild may not complete an element, so the run vanishes
  // instead of shrinking to 2.
  EXPECT_EQ(LineZero(FiveElementsEdges(), {fire, fire, W, 3, 4}), std::vector<EdgeRun>{});
  EXPECT_EQ(LineZero(FiveElementsEdges(), {fire, fire, fire, 3, 4}), (std::vector<EdgeRun>{{0, 0, 3, fire}}));
  EXPECT_EQ(LineZero(FiveElementsEdges(), {W, W, W, W, W}), (std::vector<EdgeRun>{{0, 0, 5, W}}));
  // With a plain symbol the wilds do count: three of them and the 3 make a run of 4 that bears the
  // symbol 3.
  EXPECT_EQ(LineZero(FiveElementsEdges(), {W, W, W, 3, 4}), (std::vector<EdgeRun>{{0, 0, 4, 3}}));
  EXPECT_EQ(LineZero(FiveElementsEdges(), {a, W, a, 3, 4}), (std::vector<EdgeRun>{{0, 0, 3, a}}));
}

TEST(EdgeRunsTest, AllIdenticalNamesTheScreen) {
  // One array is changed step by step, so each check depends on the writes before it; the two
  // later fills start it afresh.
  std::array<int, 15> cells{};
  cells.fill(5);
  EXPECT_EQ(AllIdentical(cells), 5);
  cells[3] = 4;
  cells[9] = 6;
  EXPECT_EQ(AllIdentical(cells), kAllHeroes);
  cells[9] = kShzWild;  // a wild among heroes breaks the set
  EXPECT_EQ(AllIdentical(cells), -1);
  cells.fill(8);
  cells[0] = 7;
  cells[14] = 9;
  EXPECT_EQ(AllIdentical(cells), kAllWeapons);
  cells[0] = 6;  // a hero first: no set at all
  EXPECT_EQ(AllIdentical(cells), -1);
  cells.fill(kShzWild);
  EXPECT_EQ(AllIdentical(cells), kShzWild);
}

TEST(EdgeRunsTest, CsdAllLikeSymbolIsTheFirstPlainRun) {
  const std::vector<EdgeRun> runs = {{0, 0, 5, G}, {1, 0, 5, A}, {2, 0, 5, B}};
  // The leading G run is passed over, and A wins over B because it comes first.
  EXPECT_EQ(CsdAllLikeSymbol(runs, 7), A);
  const std::vector<EdgeRun> wilds = {{0, 0, 5, G}, {1, 0, 5, S}};
  // With no plain run in the list, G followed by S answers S; with no runs at all, the second
  // argument comes back unchanged.
  EXPECT_EQ(CsdAllLikeSymbol(wilds, 7), S);
  EXPECT_EQ(CsdAllLikeSymbol({}, 7), 7);
  EXPECT_EQ(EdgeCell({3, 0, 5, A}, NineLinesA(), 2), 12);  // line 3 crosses column 2 at the bottom row
}

}  // namespace
}  // namespace hall::slots
