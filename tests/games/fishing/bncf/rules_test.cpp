#include <gtest/gtest.h>

#include "games/fishing/bncf/game.h"

namespace hall {
namespace {

// Tags 1 to 9 hold their catch: the fifth leaves its birds flying and is tipped by row 0, the first is paid
// as its tip begins, and the seventh ends with a bomb.
TEST(BncfBuffs, HoldTagsOneToNineEachAsItsRuleSays) {
  const Lineage& rules = BncfGame::Rules();
  EXPECT_TRUE(rules.IsBuff(1) && rules.IsBuff(9));
  EXPECT_FALSE(rules.IsBuff(0) || rules.IsBuff(10));
  EXPECT_FALSE(rules.Rule(5).stops);
  EXPECT_EQ(rules.Rule(5).tipTag, 0);
  EXPECT_TRUE(rules.Rule(4).gathers && rules.Rule(3).strikes && rules.Rule(8).stops);
  EXPECT_TRUE(rules.IsLasting(1) && !rules.IsLasting(2));
  EXPECT_EQ(std::ranges::count(rules.bombTags, 7), 1);
}

// Tag 7 has no arrival tip, and tag 9 shows tag 8's picture.
TEST(BncfBuffs, AnnounceTheirBirdsButTheSeventh) {
  const auto tips = BncfGame::Rules().appearTips;
  const auto picture = [&](int tag) {
    const auto tip = std::ranges::find(tips, tag, &std::pair<int, int>::first);
    return tip == tips.end() ? 0 : tip->second;
  };
  EXPECT_EQ(std::vector({picture(1), picture(7), picture(8), picture(9)}), std::vector({1, 0, 8, 8}));
}

TEST(BncfSetup, ReportsAutoFireAndLocksWithItsOwnSound) {
  const FishingSetup setup = BncfGame::Constants();
  EXPECT_EQ(setup.bundle, "bncfgameres");
  EXPECT_TRUE(setup.reportsAutoFire && setup.lockedShotIsLine);
  EXPECT_EQ(setup.lockFireSound, "lockFire");
  EXPECT_EQ(BncfGame::PhoenixSounds().size(), 3u);
}

}  // namespace
}  // namespace hall
