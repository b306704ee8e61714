#include "games/cards/baccarat/crowd_bets.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace hall::baccarat {
namespace {

TEST(CrowdBets, TheAreaDraw) {
  std::map<int, int> areas;
  for (int draw = 1; draw <= 80; ++draw) ++areas[CrowdArea(draw)];
  EXPECT_EQ(areas, (std::map<int, int>{{1, 33}, {2, 33}, {3, 8}, {4, 2}, {5, 4}}));
  EXPECT_EQ(CrowdArea(75), 5);
  EXPECT_EQ(CrowdArea(76), 4);
  EXPECT_EQ(kCrowdTicks * kBurstsPerTick * kBetsPerBurst, 325);
}

TEST(CrowdBets, OwnersAreRarelySeatedPlayersAndNeverMe) {
  Random random(11);
  const std::vector<int> seated{7, 8, 70000};
  int mine = 0, seatedOwners = 0, house = 0;
  for (int i = 0; i < 4000; ++i) {
    const int owner = CrowdOwner(seated, 7, random);
    mine += owner == 7;
    seatedOwners += owner == 8;
    house += owner == 70000;
  }
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(house, 0);          // ids from 60000 up never own a made-up bet
  EXPECT_GT(seatedOwners, 20);  // about 4 in 100 of the half that draws him
  EXPECT_LT(seatedOwners, 140);
  // Alone at the table, every bet is nobody's (the draw used to loop for ever).
  EXPECT_EQ(CrowdOwner(std::vector{7}, 7, random), kNobody);
  EXPECT_EQ(CrowdOwner({}, 7, random), kNobody);
  EXPECT_TRUE(IsCrowdChip(kNobody));
  EXPECT_TRUE(IsCrowdChip(7500));
  EXPECT_FALSE(IsCrowdChip(8000));
  EXPECT_FALSE(IsCrowdChip(7));
}

}  // namespace
}  // namespace hall::baccarat
