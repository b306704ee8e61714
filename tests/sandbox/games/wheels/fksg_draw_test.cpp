#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "games/wheels/fksg/fksg_lamps.h"
#include "sandbox/games/wheels/fksg/fksg_room.h"

namespace hall::sandbox {
namespace {

// Every draw is a shape that the ring can show, and in a few thousand draws every shape comes up.
TEST(FksgDraw, DrawsOnlyWhatTheRingShows) {
  Random chance(7);
  std::set<wheel::FksgShape> shapes;
  std::set<size_t> specialCounts;
  for (int round = 0; round < 4000; ++round) {
    const std::vector<int> drawn = FksgDraw(chance);
    const std::vector<int> stopIds = wheel::FksgStopIds(drawn);
    const wheel::FksgShape shape = wheel::FksgShapeOf(stopIds);
    shapes.insert(shape);
    if (shape == wheel::FksgShape::House) {
      EXPECT_EQ(drawn.size(), 1u);
      continue;
    }
    ASSERT_TRUE(shape == wheel::FksgShape::Single || shape == wheel::FksgShape::Row ||
                shape == wheel::FksgShape::Column);
    const size_t specials = drawn.size() - stopIds.size();
    EXPECT_TRUE(specials == 0 || specials == 1 || specials == 3) << specials;
    specialCounts.insert(specials);
    // An ordinary id stands on the ring, so the light has a slot to stop on.
    for (const int id : stopIds)
      EXPECT_NE(std::ranges::find(wheel::kFksgRing, id), std::end(wheel::kFksgRing));
  }
  EXPECT_EQ(shapes.size(), 4u);
  EXPECT_EQ(specialCounts, (std::set<size_t>{0, 1, 3}));
}

}  // namespace
}  // namespace hall::sandbox
