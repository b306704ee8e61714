/*
 * Checks what this game hands to the shared fishing code: its buff rules, its catch multiple and
 * its setup constants. The tests call static and free functions directly, so they need no scene
 * and no order among themselves.
 */
#include <gtest/gtest.h>

#include "games/fishing/catchbird/game.h"

namespace hall {
namespace {

// Tags 1 to 4 hold their catch; the first leaves its birds flying and is tipped by the buff row 0.
TEST(CatchBirdBuffs, HoldTagsOneToFourEachAsItsRuleSays) {
  const Lineage& rules = CatchBirdGame::Rules();
  // Both ends of the range are tried from either side, and comparing vectors shows all five
  // answers in one failure.
  EXPECT_EQ(
      std::vector({rules.IsBuff(0), rules.IsBuff(1), rules.IsBuff(4), rules.IsBuff(5), rules.IsBuff(7)}),
      std::vector({false, true, true, false, false}));
  const HeldRule first = rules.Rule(1), bomb = rules.Rule(2), lightning = rules.Rule(3),
                 whirl = rules.Rule(4);
  EXPECT_FALSE(first.stops || first.gathers || first.strikes);
  EXPECT_EQ(std::vector({first.tipTag, bomb.tipTag, lightning.tipTag, whirl.tipTag}),
            std::vector({0, 2, 3, 4}));
  EXPECT_TRUE(bomb.stops && !bomb.strikes && !bomb.gathers);
  EXPECT_TRUE(lightning.stops && lightning.strikes && !lightning.gathers);
  EXPECT_TRUE(whirl.stops && whirl.gathers && !whirl.strikes);
  // A tag outside the four held ones can still be looked up, and its tip row is 0.
  EXPECT_EQ(rules.Rule(9).tipTag, 0);
}

TEST(BirdMultiple, IsTheCatchOverThePriceAndNothingForAFreeShot) {
  EXPECT_FLOAT_EQ(BirdMultiple(1500, 100), 15);
  EXPECT_FLOAT_EQ(BirdMultiple(800, 100), 8);
  // A price of zero or less gives 0 instead of a division, so a free shot has no infinite or
  // negative multiple.
  EXPECT_EQ(BirdMultiple(1500, 0), 0);
  EXPECT_EQ(BirdMultiple(1500, -5), 0);
}

TEST(CatchBirdSetup, LocksWithTheBoltAndSoundsOfItsOwn) {
  const FishingSetup setup = CatchBirdGame::Constants();
  EXPECT_EQ(setup.bundle, "catchbirdres");
  EXPECT_TRUE(setup.lockedShotIsLine && setup.holdsBuffCatches && setup.leavesInBackground);
  EXPECT_EQ(setup.lockFireSound, "lockBirdFire");
  EXPECT_EQ(setup.fireSound, "_seaFish_Weapon");
}

}  // namespace
}  // namespace hall
