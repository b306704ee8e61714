/*
 * Drives the road rules from plain lists of result codes to marks with a column and row, and
 * checks the layout cell by cell. Codes first become marks, placing then writes columns and rows
 * into them, and a derived road is read off a placed big road before being placed itself. That
 * order matters, because derived codes depend on where the big road's marks lie. Folding ties into
 * marks, trimming to a width, looking up a cell and grouping codes for the bead grid are checked
 * beside this chain.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "games/cards/common/banker/rules/roads.h"

namespace hall::banker::roads {
namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells CellsOf(const Road& road) {
  Cells cells;
  for (const Mark& m : road) cells.emplace_back(m.column, m.row);
  return cells;
}

std::vector<int> CodesOf(const Road& road) {
  std::vector<int> codes;
  for (const Mark& m : road) codes.push_back(m.code);
  return codes;
}

// Expands runs of (code, count) in order, so {{1, 7}, {2, 8}} becomes seven 1s followed by eight
// 2s.
std::vector<int> Repeat(std::vector<std::pair<int, int>> runs) {
  std::vector<int> codes;
  for (auto [code, n] : runs) codes.insert(codes.end(), static_cast<std::size_t>(n), code);
  return codes;
}

Road Placed(const std::vector<int>& results) {
  Road road = MarksOf(results);
  Place(road);
  return road;
}

// The big road must already be placed: the derived codes come from its columns and rows, and the
// derived road then gets a layout of its own.
Road PlacedDerived(const Road& big, int offset, Verdicts verdicts) {
  Road road = Derived(big, offset, verdicts);
  Place(road);
  return road;
}

// Ties ahead of the first result have no mark before them and go to the first one: in {3, 3, 1, 3,
// 2} the two leading 3s and the later one all land on the 1, giving it three ties. A list of
// nothing but ties still yields a single mark, with code 0 whichever code stands for a tie.
TEST(Roads, TiesCountOnTheMarkBeforeThemAndPairsArePassedOver) {
  struct Case {
    std::vector<int> codes;
    int tie;
    std::vector<Mark> marks;
  };
  const std::vector<Case> cases = {
      {{}, 3, {}},
      {{3, 3, 1, 3, 2}, 3, {{.code = 1, .ties = 3}, {.code = 2}}},
      {{3, 3}, 3, {{.code = 0, .ties = 2}}},
      {{4, 5, 3, 1}, 3, {{.code = 1, .ties = 1}}},
      {{5, 4, 3, 1}, 3, {{.code = 1, .ties = 1}}},
      {{0, 0, 0}, 0, {{.code = 0, .ties = 3}}},
      {{0, 1, 0, 2, 0}, 0, {{.code = 1, .ties = 2}, {.code = 2, .ties = 1}}},
      {{1, 0, 0, 2}, 0, {{.code = 1, .ties = 2}, {.code = 2}}},
      {{1, 9, 1}, 0, {{.code = 1}, {.code = 1}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarksCountingTies(c.codes, c.tie), c.marks) << ::testing::PrintToString(c.codes);
  }
  // The lone mark of a ties-only record still takes the first cell when placed.
  Road lone = MarksCountingTies(std::vector<int>{3, 3}, 3);
  Place(lone);
  EXPECT_EQ(CellsOf(lone), (Cells{{1, 1}}));
}

// A change of result opens the column right of the previous run's head, not of its tail. After
// seven 1s ending at (2, 6), the 2s therefore start at (2, 1), under which only five rows are
// free.
TEST(Roads, RunsGoDownAndTurnIntoTails) {
  struct Case {
    std::vector<int> results;
    Cells cells;
  };
  const std::vector<Case> cases = {
      {{1}, {{1, 1}}},
      {Repeat({{1, 7}}), {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}},
      // The second run stops above the first one's tail and goes down again once row 6 is free of its code.
      {Repeat({{1, 7}, {2, 8}}),
       {{1, 1},
        {1, 2},
        {1, 3},
        {1, 4},
        {1, 5},
        {1, 6},
        {2, 6},
        {2, 1},
        {2, 2},
        {2, 3},
        {2, 4},
        {2, 5},
        {3, 5},
        {3, 6},
        {4, 6}}},
      {{1, 2, 1, 2}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{1, 2, 2, 1, 2, 2, 2, 1}, {{1, 1}, {2, 1}, {2, 2}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {5, 1}}},
      // Its own code under the next cell turns the third run right at row 4.
      {Repeat({{1, 8}, {2, 1}, {1, 5}}),
       {{1, 1},
        {1, 2},
        {1, 3},
        {1, 4},
        {1, 5},
        {1, 6},
        {2, 6},
        {3, 6},
        {2, 1},
        {3, 1},
        {3, 2},
        {3, 3},
        {3, 4},
        {4, 4}}},
      // Row 6 left of the run's head column holds its code: the third run turns right at row 5.
      {Repeat({{1, 7}, {2, 1}, {1, 6}}),
       {{1, 1},
        {1, 2},
        {1, 3},
        {1, 4},
        {1, 5},
        {1, 6},
        {2, 6},
        {2, 1},
        {3, 1},
        {3, 2},
        {3, 3},
        {3, 4},
        {3, 5},
        {4, 5}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellsOf(Placed(c.results)), c.cells) << ::testing::PrintToString(c.results);
}

// A derived road with offset n starts at big road cell (n + 1, 2), or at (n + 2, 1) if that one is
// empty. Marks before the start cell give no code.
TEST(Roads, DerivedRoadsOfBothFamiliesAreOpposite) {
  const Road seven_eight = Placed(Repeat({{1, 7}, {2, 8}}));
  const Road eye = PlacedDerived(seven_eight, 1, kBaccaratVerdicts);
  // Eight 2s head column 2 and reading starts at the second of them, which leaves seven codes.
  EXPECT_EQ(CodesOf(eye), std::vector<int>(7, 1));
  EXPECT_EQ(CellsOf(eye), (Cells{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}));

  // Four columns of one mark: offset 1 starts at column 3 and gives two codes, offset 2 starts at
  // column 4 and gives one, and offset 3 would need a fifth column.
  const Road alternating = Placed({1, 2, 1, 2});
  EXPECT_EQ(CodesOf(Derived(alternating, 1, kBaccaratVerdicts)), (std::vector<int>{1, 1}));
  EXPECT_EQ(CodesOf(Derived(alternating, 2, kBaccaratVerdicts)), (std::vector<int>{1}));
  EXPECT_TRUE(Derived(alternating, 3, kBaccaratVerdicts).empty());

  // The columns hold 1, 2, 1, 3 and 1 marks. A mark at the top of a column compares the lengths of
  // two earlier columns; one lower down compares its own row with the row above, in the column the
  // offset points back to.
  const Road big = Placed({1, 2, 2, 1, 2, 2, 2, 1});
  const Road big_eye = PlacedDerived(big, 1, kBaccaratVerdicts);
  // At (2, 2), column 1 has row 1 but not row 2, so the code is 2. At (4, 3), column 3 has neither
  // row 3 nor row 2, and that agreement gives the single 1.
  EXPECT_EQ(CodesOf(big_eye), (std::vector<int>{2, 2, 2, 2, 1, 2}));
  EXPECT_EQ(CellsOf(big_eye), (Cells{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {3, 1}}));
  const Road small = PlacedDerived(big, 2, kBaccaratVerdicts);
  // (4, 1) compares columns 3 and 1, both of length one, for the first 1. (4, 3) finds column 2
  // ending at row 2, for the first 2.
  EXPECT_EQ(CodesOf(small), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(CellsOf(small), (Cells{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  const Road cock = PlacedDerived(big, 3, kBaccaratVerdicts);
  EXPECT_EQ(CodesOf(cock), (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(CellsOf(cock), (Cells{{1, 1}, {2, 1}, {3, 1}}));

  // The trend windows' codes: 2 where baccarat says 1.
  const Road trend = Placed({1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 1});
  EXPECT_EQ(CodesOf(Derived(trend, 1, kTrendVerdicts)), (std::vector<int>{2, 1, 1, 2, 2, 2, 2, 2, 1, 1}));
  EXPECT_EQ(CodesOf(Derived(trend, 1, kBaccaratVerdicts)), (std::vector<int>{1, 2, 2, 1, 1, 1, 1, 1, 2, 2}));

  // Start cells both empty: no marks.
  EXPECT_TRUE(Derived(Placed({1}), 1, kTrendVerdicts).empty());
  EXPECT_TRUE(Derived(Placed({1, 2, 1}), 2, kTrendVerdicts).empty());
}

TEST(Roads, TrimmingDropsWholeOldColumnsAndLaysTheRestOutAgain) {
  std::vector<int> alternating;
  for (int i = 0; i < 40; ++i) alternating.push_back(i % 2 + 1);
  Road big = MarksOf(alternating);
  // The last mark stands in column 40, so nine columns go to leave 31, and the remaining marks are
  // numbered from column 1 again.
  PlaceKeeping(big, 31);
  ASSERT_EQ(big.size(), 31u);
  EXPECT_EQ(big.front().code, 2);  // the first nine results left
  for (int i = 0; i < 31; ++i)
    EXPECT_EQ(big[static_cast<std::size_t>(i)], (Mark{.code = i % 2 ? 1 : 2, .column = i + 1}));

  Road eye = Derived(big, 1, kTrendVerdicts);
  PlaceKeeping(eye, 30);
  // The trimmed road has 31 columns of one mark and the eye starts at the third, hence 29 equal
  // codes.
  EXPECT_EQ(CodesOf(eye), std::vector<int>(29, 2));
  Cells expected;
  for (int row = 1; row <= 6; ++row) expected.emplace_back(1, row);
  // Six of the 29 marks fill column 1 and the other 23 run along row 6, reaching column 24, which
  // is within the 30 kept.
  for (int column = 2; column <= 24; ++column) expected.emplace_back(column, 6);
  EXPECT_EQ(CellsOf(eye), expected);

  // Trimming looks at the last mark only: a long tail reaching further right keeps everything.
  Road tail = MarksOf(Repeat({{1, 40}, {2, 1}}));
  PlaceKeeping(tail, 31);
  // The forty 1s go six down and 34 right, to column 35, but the closing 2 heads column 2. That is
  // below 31, so nothing is dropped.
  EXPECT_EQ(tail.size(), 41u);
  EXPECT_EQ(tail.back().column, 2);
  EXPECT_EQ(tail[39].column, 35);

  // An empty road has no last mark to measure from and must come back empty.
  Road none;
  PlaceKeeping(none, 31);
  EXPECT_TRUE(none.empty());
}

// The answer is an index into the road, counted from 0, with -1 for a cell that holds no mark.
TEST(Roads, MarkAtFindsTheLastMarkOfACell) {
  Road road = Placed({1, 1, 2});
  EXPECT_EQ(MarkAt(road, 1, 2), 1);
  EXPECT_EQ(MarkAt(road, 2, 1), 2);
  EXPECT_EQ(MarkAt(road, 3, 1), -1);
  // A copy of the first mark now shares cell (1, 1), and the later index 3 must win over index 0.
  road.push_back(road[0]);
  EXPECT_EQ(MarkAt(road, 1, 1), 3);
}

TEST(Roads, RoundGroupsBeadCellsAndTheDeskRoadsColumns) {
  using Groups = std::vector<std::vector<int>>;
  const std::vector<int> codes = {4, 5, 3, 1};
  // Codes gather until a result closes the group, so the pairs 4 and 5 travel with the 3 that
  // follows them.
  EXPECT_EQ(RoundGroups(codes), (Groups{{4, 5, 3}, {1}}));
  EXPECT_EQ(codes.size(), 4u);
  EXPECT_EQ(RoundGroups(std::vector<int>{3, 3, 1, 3, 2}).size(), 5u);
  EXPECT_EQ(RoundGroups(std::vector<int>{5, 4, 4, 1, 4}),
            (Groups{{5, 4, 4}, {1}}));  // the trailing pair waits
  EXPECT_EQ(RoundGroups(std::vector<int>{9, 2}), (Groups{{9, 2}}));
  EXPECT_TRUE(RoundGroups(std::vector<int>{}).empty());

  // The index counts from 0 down columns of six: 5 is the last row of column 1, and 102 = 17 * 6
  // opens column 18.
  EXPECT_EQ(BeadCell(0), (Mark{.column = 1, .row = 1}));
  EXPECT_EQ(BeadCell(5, 2), (Mark{.code = 2, .column = 1, .row = 6}));
  EXPECT_EQ(BeadCell(6), (Mark{.column = 2, .row = 1}));
  EXPECT_EQ(BeadCell(102), (Mark{.column = 18, .row = 1}));

  // Dropping goes by sixes so that the remaining rounds keep their rows: 61 rounds lose a full
  // column and end at 55, not 60, while exactly 60 lose nothing.
  for (auto [rounds, kept, first] :
       std::vector<std::tuple<int, std::size_t, int>>{{66, 60, 7}, {61, 55, 7}, {60, 60, 1}}) {
    std::vector<int> desk;
    for (int i = 1; i <= rounds; ++i) desk.push_back(i);
    DropWholeColumns(desk, 60);
    EXPECT_EQ(desk.size(), kept);
    EXPECT_EQ(desk.front(), first);
    EXPECT_EQ(desk.back(), rounds);
  }
}

}  // namespace
}  // namespace hall::banker::roads
