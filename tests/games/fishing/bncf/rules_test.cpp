#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/fishing/bncf/game.h"
#include "games/fishing/bncf/sky.h"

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

// However far the sky has drifted, its three panels stand exactly a step apart from the left edge on, and
// each one is the mirror of its neighbours.
TEST(BncfSky, PanelsStayAStepApartAndMirrorTheirNeighbours) {
  constexpr float kStep = 1333;
  for (const double travelled : {0.0, 0.5, 1333.0, 1333.25, 4000.0, 123'456.7, 9'876'543.21}) {
    std::array<SkyPanelPlace, 3> places{};
    for (int n = 0; n < 3; ++n) places[static_cast<size_t>(n)] = SkyPanelAt(n, 3, kStep, travelled);
    std::ranges::sort(places, {}, &SkyPanelPlace::x);
    EXPECT_GT(places[0].x, -kStep) << travelled;
    EXPECT_LE(places[0].x, 0) << travelled;
    for (size_t n = 1; n < places.size(); ++n) {
      EXPECT_NEAR(places[n].x - places[n - 1].x, kStep, 0.01) << travelled;
      EXPECT_NE(places[n].mirrored, places[n - 1].mirrored) << travelled;
    }
  }
  // At first the middle one is mirrored; the first comes back on the right, turned over, once a step past.
  EXPECT_TRUE(SkyPanelAt(1, 3, kStep, 0).mirrored && !SkyPanelAt(0, 3, kStep, 0).mirrored);
  const SkyPanelPlace back = SkyPanelAt(0, 3, kStep, kStep + 10);
  EXPECT_FLOAT_EQ(back.x, 2 * kStep - 10);
  EXPECT_TRUE(back.mirrored);
}

}  // namespace
}  // namespace hall
