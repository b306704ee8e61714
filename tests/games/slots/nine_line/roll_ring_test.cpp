#include "games/slots/nine_line/roll_ring.h"

#include <gtest/gtest.h>

#include <set>

namespace hall::slots {
namespace {

TEST(RollRingTest, EveryCountFromThreeToTwentyOneHasOneLampAndSlowsTenBefore) {
  std::set<int> counts(kRingSpins.begin(), kRingSpins.end());
  EXPECT_EQ(counts.size(), 19u);
  EXPECT_EQ(*counts.begin(), 3);
  EXPECT_EQ(*counts.rbegin(), 21);
  EXPECT_EQ(RingPosition(21), 0);
  EXPECT_EQ(SlowFrom(0), 9);
  EXPECT_EQ(RingPosition(10), 18);
  EXPECT_EQ(SlowFrom(18), 8);
  EXPECT_EQ(SlowFrom(10), 0);
  // A count that no lamp shows has no place to stop.
  EXPECT_FALSE(RingPosition(2));
  EXPECT_FALSE(RingPosition(22));
  EXPECT_FALSE(RingPosition(0));
}

}  // namespace
}  // namespace hall::slots
