/*
 * Checks the game's pure rules by plain values: the marquee's win, the ring of boxes and its
 * multiples, the runner's steps, the dice, and the names of sounds and animations. No panel or
 * account takes part, so each expectation stands alone. Boxes count from 1, while the runner's
 * starting place counts from 0.
 */
#include "games/slots/shz/shz_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::slots {
namespace {

// The win is the multiple for the number of matching reels, times the symbol's multiple, times the
// stake. Box 8 holds symbol 4, three reels show it, and so 20 * 70 * 9000 = 12,600,000.
TEST(ShzRulesTest, TheMarqueePaysTheRingSymbolByTheCentreReelsThatShowIt) {
  struct Case {
    int box;
    std::vector<int> centre;
    int64_t win;
  };
  const Case cases[] = {
      {8, {4, 7, 4, 4}, 20 * 70 * 9000},  // three reels show the ring's 4
      {5, {9, 9, 9, 9}, 500 * 2 * 9000},  // all four show the ring's 9
      {4, {2, 3, 4, 5}, 1 * 200 * 9000},  // one shows the ring's 2
      {4, {3, 3, 4, 5}, 0},               // none does
      {1, {0, 0, 0, 0}, 0},               // an exit box pays nothing, even over centre zeros
      {0, {6, 6, 6, 6}, 0},               // off the ring
      {25, {3, 3, 3, 3}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MarqueeWin(c.box, c.centre, 9000), c.win) << c.box;
  EXPECT_EQ(MarqueeWin(8, std::vector<int>{4, 4}, 9000), 2 * 70 * 9000)
      << "a short centre counts what it has";
}

TEST(ShzRulesTest, TheRingHasFourExitBoxesAndEverySymbolItsMultiple) {
  int exits = 0;
  for (int box = 1; box <= kMaryBoxes; ++box) {
    const int symbol = MaryRingSymbol(box);
    if (symbol == kMaryExit) {
      ++exits;
    } else {
      EXPECT_GT(MaryMultiple(symbol), 0) << box;
    }
  }
  EXPECT_EQ(exits, 4);
  EXPECT_EQ(MaryRingSymbol(1), kMaryExit);
  EXPECT_EQ(MaryRingSymbol(19), kMaryExit);
  EXPECT_EQ(MaryRingSymbol(24), 3);
  EXPECT_EQ(MaryMultiple(2), 200);
  EXPECT_EQ(MaryMultiple(9), 2);
  // The loop above wants a positive multiple on every box that is no exit, so none of those may
  // hold symbol 1.
  EXPECT_EQ(MaryMultiple(1), 0);
  EXPECT_EQ(MaryCountMultiple(0), 0);
  EXPECT_EQ(MaryCountMultiple(4), 500);
}

TEST(ShzRulesTest, TheRunnerMakesItsLapsAndStopsOnTheBox) {
  EXPECT_EQ(MaryJumpSteps(0, 1, 1), 25);  // from the first box: one lap and one step
  // The way is box minus start, plus 24 if that is negative, plus 24 for each lap. From 0 to box
  // 24 is therefore 24 + 24 = 48, and from 10 to 5 it is -5 + 24 + 24 = 43.
  EXPECT_EQ(MaryJumpSteps(0, 24, 1), 48);
  EXPECT_EQ(MaryJumpSteps(10, 5, 1), 19 + 24);  // past the end of the ring
  EXPECT_EQ(MaryJumpSteps(0, 0, 1), 24);        // box 0 stops on box 24
}

TEST(ShzRulesTest, TheDiceFallSmallSevenOrBig) {
  EXPECT_EQ(DiceAreaOf(2), DiceArea::Small);
  EXPECT_EQ(DiceAreaOf(6), DiceArea::Small);
  EXPECT_EQ(DiceAreaOf(7), DiceArea::Equal);
  EXPECT_EQ(DiceAreaOf(8), DiceArea::Big);
  EXPECT_EQ(DiceAreaOf(12), DiceArea::Big);
  EXPECT_EQ(DicePays(DiceArea::Small, 1001), 2002);
  EXPECT_EQ(DicePays(DiceArea::Equal, 1001), 4004);
  EXPECT_EQ(DiceChipIcons(std::vector<int>{4, 4}), 4);
  EXPECT_EQ(DiceChipIcons(std::vector<int>{3, 4}), 2);
  EXPECT_TRUE(ValidDice(std::vector<int>{1, 6}));
  // Wrong counts of dice (none, one, three) and faces outside 1 to 6 are refused alike.
  for (const std::vector<int>& bad : {std::vector<int>{}, {3}, {0, 4}, {7, 1}, {2, 2, 2}})
    EXPECT_FALSE(ValidDice(bad)) << bad.size();
}

TEST(ShzRulesTest, SoundsAndAnimationsBySizeAndCode) {
  // The sizes change at 10 and at 50, so each limit is tried on both sides.
  EXPECT_EQ(ShzCoinDrop(9), "shz_coindrop_s");
  EXPECT_EQ(ShzCoinDrop(10), "shz_coindrop_m");
  EXPECT_EQ(ShzCoinDrop(49), "shz_coindrop_m");
  EXPECT_EQ(ShzCoinDrop(50), "shz_coindrop_L");
  EXPECT_EQ(ShzAllSameSound(11), "shz_allhero");
  EXPECT_EQ(ShzAllSameSound(12), "shz_allweapon");
  EXPECT_EQ(ShzAllSameSound(10), "shz_alldragon");
  EXPECT_EQ(ShzAllSameSound(2), "");
  EXPECT_EQ(ShzAllSameAnimation(2), "zyt");
  EXPECT_EQ(ShzAllSameAnimation(12), "wuqi");
  EXPECT_EQ(ShzAllSameAnimation(1), "");
  EXPECT_EQ(ShzAllSameAnimation(-1), "");
}

}  // namespace
}  // namespace hall::slots
