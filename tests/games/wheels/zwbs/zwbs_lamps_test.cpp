#include "games/wheels/zwbs/zwbs_lamps.h"

#include <gtest/gtest.h>

#include <vector>

namespace hall::wheel {
namespace {

// A ring whose slot k carries k mod 13: every id on two slots, 13 apart.
std::vector<int> TwiceRound() {
  std::vector<int> ring;
  for (int k = 0; k < kZwbsSlots; ++k) ring.push_back(k % 13);
  return ring;
}

TEST(ZwbsLampsTest, TheSearchStartsAtTheStepCountAndTheHeadRunsDownTheRing) {
  const std::vector<int> ring = TwiceRound();
  struct Case {
    int steps, id;
    int slot, moves;
  };
  // From slot 3, id 10 is first on 10 and then on 23.
  for (const Case& c : {Case{3, 10, 23, 26 - 3 - 23 + 26}, Case{20, 10, 10, 22}, Case{11, 10, 10, 5},
                        Case{16, 3, 3, 7}, Case{29, 10, 23, 26},
                        // One move away: a full turn more.
                        Case{0, 12, 25, 27}}) {
    const std::optional<LampStop> stop = ZwbsStop(ring, c.steps, c.id);
    ASSERT_TRUE(stop) << c.steps << " " << c.id;
    EXPECT_EQ(std::pair(stop->slot, stop->moves), std::pair(c.slot, c.moves)) << c.steps << " " << c.id;
    EXPECT_EQ(ZwbsHeadSlot(c.steps + stop->moves), c.slot) << c.steps << " " << c.id;
  }
  EXPECT_FALSE(ZwbsStop(ring, 0, 13));
  EXPECT_EQ(ZwbsHeadSlot(0), 0);
  EXPECT_EQ(ZwbsHeadSlot(16), 10);
}

}  // namespace
}  // namespace hall::wheel
