/*
 * Tests the rules of the five-elements game, from its line wins to the bonus that three or more
 * elements open. Elements are symbols 10 to 14, and the bonus goes through them as steps 0 to 4
 * with type 14 − k. Each step shows three symbols, and three alike may earn an all-same play, in
 * which cells light up over several passes. Tests that draw numbers use a fixed seed, so a failure
 * can be repeated.
 */
#include "games/slots/five_elements/five_elements_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/base/random.h"
#include "protocol/games/slots_bonus.pb.h"

namespace hall::slots {
namespace {

using Row = std::array<int, 5>;
// Earth and Metal are the two ends of the element range, so the cases cover both of its limits.
constexpr int W = kFiveElementsWild, Earth = 10, Metal = 14;

// The runs of a screen whose middle row (line 0) is `middle` and whose other rows hold none.
std::vector<EdgeRun> MiddleRuns(const Row& middle) {
  std::array<int, 15> cells = {1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 6, 7, 8, 1, 2};
  // The zeros in cells 5 to 9 are only placeholders, and each is overwritten here.
  for (size_t c = 0; c < 5; ++c) cells[5 + c] = middle[c];
  return EdgeRuns(cells, NineLinesB(), kFiveElementsLines, FiveElementsEdges());
}

// W W W 3 3 counts as five of symbol 3, since wilds take the first plain symbol. Four Metals and a
// wild give nothing at all: the run reaches over the wild and is dropped whole, not cut back to
// the four. In 5 5 W 6 6 the wild serves both runs.
TEST(FiveElementsRulesTest, LinesTakeTheFirstPlainSymbolAndNeverMixTheWildWithAnElement) {
  struct Case {
    Row middle;
    std::vector<EdgeRun> runs;
  } cases[] = {
      {{W, W, W, 3, 3}, {{0, 0, 5, 3}}}, {{Earth, Earth, Earth, 1, 2}, {{0, 0, 3, Earth}}},
      {{W, Earth, Earth, 1, 2}, {}},     {{1, 2, 2, 2, 3}, {}},
      {{1, 2, 2, 2, 2}, {{0, 1, 4, 2}}}, {{5, 5, W, 6, 6}, {{0, 0, 3, 5}, {0, 2, 3, 6}}},
      {{4, 4, 4, 4, 4}, {{0, 0, 5, 4}}}, {{Metal, Metal, Metal, Metal, W}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MiddleRuns(c.middle), c.runs) << c.middle[0] << c.middle[2];
}

TEST(FiveElementsRulesTest, ElementsCountAnywhereFromThreeOn) {
  // Element k is symbol 14 − k; fewer than three in all count as none.
  const std::array<int, 15> three = {14, 1, 2, 3, 4, 5, 10, 6, 7, 8, 1, 2, 10, 3, 4};
  EXPECT_EQ(ElementCounts(three), (std::array<int, kElements>{1, 0, 0, 0, 2}));
  EXPECT_TRUE(JoinsBonus(ElementCounts(three)));
  const std::array<int, 15> two = {14, 1, 2, 3, 4, 5, 10, 6, 7, 8, 1, 2, 9, 3, 4};
  // With 9 in place of one 10 only two elements remain, and the counts are cleared to zero instead
  // of showing 1 and 1.
  EXPECT_EQ(ElementCounts(two), (std::array<int, kElements>{}));
  EXPECT_FALSE(JoinsBonus(ElementCounts(two)));
  EXPECT_EQ(ElementOf(9), -1);
  EXPECT_EQ(ElementOf(15), -1);
}

// Being alike is not enough, the symbol must also suit the type: 8 8 8 earns for type 14 but not
// for 13, which earns with 7 7 7. Type 9 is no element and earns nothing.
TEST(FiveElementsRulesTest, StepsEarnAllSamePlaysOnlyWithTheirElementsOwnSymbols) {
  struct Case {
    int type;
    std::vector<int> result;
    bool earns;
  } cases[] = {
      {14, {8, 8, 8}, true},  {12, {5, 5, 5}, true},  {12, {6, 6, 6}, true}, {10, {2, 2, 2}, true},
      {13, {8, 8, 8}, false}, {11, {3, 3, 4}, false}, {13, {7, 7, 7}, true}, {11, {4, 4, 4}, true},
      {10, {3, 3, 3}, false}, {9, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EarnsAllSame(c.type, AllTheSame(c.result)), c.earns) << c.type << " " << c.result[0];
  }
  // Two equal symbols are too few, and they answer −1 just as an empty or mixed result does.
  EXPECT_EQ(AllTheSame(std::vector<int>{5, 5}), -1);
  EXPECT_EQ(AllTheSame(std::vector<int>{}), -1);
}

TEST(FiveElementsRulesTest, TheBuiltBonusEarnsOnePlayForFourAtTheFourthStep) {
  const pb::FsSpecialSpinAllResultS2C bonus = BuiltBonus();
  ASSERT_EQ(bonus.iallresult_size(), kElements);
  std::vector<int> earned;
  for (int k = 0; k < kElements; ++k) {
    const pb::FsSpecilSpinS2C& entry = bonus.iallresult(k);
    EXPECT_EQ(entry.type(), 14 - k);
    EXPECT_EQ(entry.iwinmoney(), 1000);
    EXPECT_TRUE(PlayableEntry(entry));
    const std::vector<int> result(entry.iresult().begin(), entry.iresult().end());
    EXPECT_EQ(result, std::vector<int>(3, k + 1));
    if (EarnsAllSame(entry.type(), AllTheSame(result))) earned.push_back(k);
  }
  // Step 3 has type 14 − 3 = 11 and the result 4 4 4, a pair that earns. The other steps also show
  // three alike, but with symbols that do not suit their types.
  EXPECT_EQ(earned, std::vector<int>{3});
}

TEST(FiveElementsRulesTest, EntriesThatTheColumnsCannotShowAreNotPlayable) {
  // Builds an entry with no winnings, so the outcome depends on the type and the symbols alone.
  const auto entry = [](int type, std::vector<int> symbols) {
    pb::FsSpecilSpinS2C step;
    step.set_type(type);
    step.set_iwinmoney(0);
    for (const int symbol : symbols) step.add_iresult(symbol);
    return step;
  };
  EXPECT_TRUE(PlayableEntry(entry(12, {1, 14, 7})));
  EXPECT_TRUE(PlayableEntry(entry(12, {1, 2, 3, 99})));  // only three columns are read
  EXPECT_FALSE(PlayableEntry(entry(9, {1, 2, 3})));
  EXPECT_FALSE(PlayableEntry(entry(15, {1, 2, 3})));
  EXPECT_FALSE(PlayableEntry(entry(12, {1, 2})));
  EXPECT_FALSE(PlayableEntry(entry(12, {0, 2, 3})));
  // Symbols may run from 1 to 21, so both 0 and 22 make the entry unplayable.
  EXPECT_FALSE(PlayableEntry(entry(12, {1, 2, 22})));
}

TEST(FiveElementsRulesTest, ExclusiveRandomGivesEveryOtherNumber) {
  Random random(7);
  std::set<int> seen;
  // With 2000 draws over 20 numbers each one is practically certain to come up, so the size of the
  // set shows the whole range.
  for (int i = 0; i < 2000; ++i) seen.insert(ExclusiveRandom(random, 4));
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_FALSE(seen.contains(4));
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 21);
  seen.clear();
  // 30 lies outside the range, so nothing is excluded and the full 21 numbers appear.
  for (int i = 0; i < 2000; ++i) seen.insert(ExclusiveRandom(random, 30));
  EXPECT_EQ(seen.size(), 21u);
}

TEST(FiveElementsRulesTest, AllSameCellsStayLitAndAllLightWithinFivePasses) {
  Random random(11);
  for (int trial = 0; trial < 50; ++trial) {
    std::array<AllSameCell, kAllSameCells> cells{};
    std::set<int> lit;
    int passes = 0;
    while (std::ssize(lit) < kAllSameCells) {
      // The pass changes the weights in cells, so the same array must be carried from one pass to
      // the next.
      const std::vector<int> pass = AllSamePass(cells, random);
      ++passes;
      // Each pass returns the lit cells in full, not just the new ones, so a cell seen once has to
      // be in each later pass.
      for (const int cell : lit) EXPECT_NE(std::ranges::find(pass, cell), pass.end());
      lit.insert(pass.begin(), pass.end());
      if (std::ssize(pass) == kAllSameCells) break;
    }
    // Four misses add 4 × 15 = 60, so a cell that starts at 40 or more reaches the certain weight
    // of 100 by the fifth pass.
    EXPECT_LE(passes, 5);
  }
  // A cell that misses grows by 15; one that lights is sure from then on.
  std::array<AllSameCell, kAllSameCells> cells{};
  // Weights 0 and 100 take chance out of the pass: cell 3 must light and the others cannot,
  // whatever is drawn.
  cells.fill({.weight = 0});
  cells[3].weight = 100;
  const std::vector<int> pass = AllSamePass(cells, random);
  EXPECT_EQ(pass, std::vector<int>{3});
  EXPECT_EQ(cells[0].weight, 15);
  EXPECT_EQ(cells[3].weight, 100);
}

}  // namespace
}  // namespace hall::slots
