#include "games/wheels/zwbs/zwbs_prizes.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/wheels/zwbs/zwbs_lamps.h"

namespace hall::wheel {
namespace {

TEST(ZwbsPrizesTest, EachPatternRaisesItsSlotsAfterItsSteps) {
  struct Case {
    int type, target;
    std::vector<int> results;
    std::vector<ZwbsRaise> raises;
    std::vector<int> lowered;
  };
  const Case cases[] = {
      // Yellow: from slot 5 eight steps bring the head to 23, then the colour's slots every four steps.
      {1, 5, {10, 11, 12, 13}, {{8, 23}, {4, 19}, {4, 16}, {4, 13}}, {5, 23, 19, 16, 13}},
      {3, 0, {0, 1, 2, 3}, {{1, 25}, {4, 21}, {4, 18}, {4, 15}}, {0, 25, 21, 18, 15}},
      // The monkey king from 24: to 25, then a whole lap before each of the other two.
      {4, 24, {0, 5, 10}, {{25, 25}, {26, 24}, {26, 23}}, {24, 25, 24, 23}},
      {7, 2, {3, 8, 13}, {{13, 15}, {26, 14}, {26, 13}}, {2, 15, 14, 13}},
      // The slot opposite, 13 or 39 steps away; none when it carries no drawn area.
      {9, 3, {12}, {{13, 16}}, {3, 16}},
      {9, 20, {6}, {{39, 7}}, {20, 7}},
      {9, 3, {5}, {}, {3}},
      // Never a slot beside the target by index, but slot 25 beside 0 across the seam is taken.
      {8, 0, {13, 8, 0}, {{1, 25}, {11, 14}}, {0, 25, 14}},
      // Four slots of the lower half, the target and the upper half left out.
      {10, 20, {6, 13, 8, 3, 12}, {{43, 3}, {1, 2}, {1, 1}, {1, 0}}, {20, 3, 2, 1, 0}},
      {12, 7, {6, 13, 8, 3}, {}, {7}},
      // The last slot of the second area.
      {13, 10, {10, 5}, {{12, 24}}, {10, 24}},
      // Neighbours: a run of three from slot 4, and area 10's, which start two slots out.
      {15, 4, {7, 12, 2}, {{25, 5}, {28, 3}}, {4, 5, 3}},
      {14, 10, {10, 0}, {{24, 12}}, {10, 12}},
      // The ordinary win, the pattern that gathers all in one, one not known, and lists too short: the
      // target.
      {0, 6, {11}, {}, {6}},
      {11, 6, {11}, {}, {6}},
      {99, 6, {11}, {}, {6}},
      {8, 6, {11, 2}, {}, {6}},
      {13, 6, {11}, {}, {6}},
      {16, 4, {7}, {}, {4}},
  };
  for (const Case& c : cases) {
    const ZwbsPrize prize = ZwbsPrizeOf(c.type, c.target, c.results, kZwbsRing);
    EXPECT_EQ(prize.raises, c.raises) << "type " << c.type << " from " << c.target;
    EXPECT_EQ(prize.lowered, c.lowered) << "type " << c.type << " from " << c.target;
  }
  EXPECT_STREQ(ZwbsPrizeName(9), "封神");
  EXPECT_STREQ(ZwbsPrizeName(17), "");
}

TEST(ZwbsPrizesTest, TheRingCarriesEachAreaOppositeItself) {
  for (int slot = 0; slot < kZwbsSlots / 2; ++slot) EXPECT_EQ(kZwbsRing[slot], kZwbsRing[slot + 13]);
  EXPECT_EQ(ZwbsSlotName(9), "Hole");
  EXPECT_EQ(ZwbsSlotName(22), "Door");
  EXPECT_EQ(ZwbsSlotName(23), "10");
}

}  // namespace
}  // namespace hall::wheel
