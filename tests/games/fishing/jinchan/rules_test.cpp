#include <gtest/gtest.h>

#include "games/fishing/jinchan/game.h"

namespace hall {
namespace {

// Tags above 4 are ordinary catches, and only a buff of tag 3 strikes with lightning.
TEST(JinChanBuffs, AreOneToFourAndOnlyTheThirdStrikes) {
  const Lineage& rules = JinChanGame::Rules();
  EXPECT_EQ(
      std::vector({rules.IsBuff(0), rules.IsBuff(1), rules.IsBuff(4), rules.IsBuff(5), rules.IsBuff(6)}),
      std::vector({false, true, true, false, false}));
  EXPECT_TRUE(rules.Strikes(3));
  EXPECT_FALSE(rules.Strikes(5) || rules.Strikes(4));
  EXPECT_EQ(rules.wideLightningTag, 0);
  EXPECT_TRUE(rules.IsLasting(1) && !rules.IsLasting(6));
}

}  // namespace
}  // namespace hall
