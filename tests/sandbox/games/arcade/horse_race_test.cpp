/*
 * Checks how betting areas map to pairs of horses and whether generated race paths produce the
 * requested finishing order. The seed is fixed, so a failing race can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/arcade/horse_racing/horse_util.h"
#include "sandbox/games/arcade/horse_racing/horse_room.h"

namespace hall::sandbox {
namespace {

TEST(HorseRace, AreasNameTheirPair) {
  EXPECT_EQ(HorseRoom::PairOf(1), std::make_pair(1, 6));
  EXPECT_EQ(HorseRoom::PairOf(9), std::make_pair(2, 3));
  EXPECT_EQ(HorseRoom::PairOf(15), std::make_pair(5, 6));
  // Six horses make 15 pairs, so 0 lies outside the areas and gives a pair of zeros.
  EXPECT_EQ(HorseRoom::PairOf(0), std::make_pair(0, 0));
}

// Each horse runs from its gate in legs the client reads, and they come home in the order asked for.
TEST(HorseRace, PathsBringTheHorsesHomeInOrder) {
  Random chance(3);
  for (int race = 0; race < 200; ++race) {
    std::vector<int> order = {1, 2, 3, 4, 5, 6};
    chance.Shuffle(order);
    pb::HorseGameOverS2C over;
    const double length = HorseRoom::RacePaths(chance, order, over);
    ASSERT_EQ(over.horsedata_size(), 6);
    std::vector<std::pair<double, int>> home;
    for (const pb::HorseGameOverData& horse : over.horsedata()) {
      ASSERT_TRUE(horse::IsHorse(horse.horseid()));
      double total = 0;
      for (const pb::HorsePathData& point : horse.path()) {
        const auto seconds = horse::LegSeconds(point.time());
        // The time must parse before it is dereferenced below, so this stops the test instead of
        // carrying on.
        ASSERT_TRUE(seconds) << point.time();
        EXPECT_GE(*seconds, 0.5f);
        EXPECT_LE(*seconds, 2.0f);
        EXPECT_GE(point.animid(), 1);
        EXPECT_LE(point.animid(), 3);
        total += *seconds;
      }
      home.push_back({total, horse.horseid()});
    }
    // Sorting by total time puts the winner first, so home[place] lines up with order[place], and
    // the last total is the race length.
    std::ranges::sort(home);
    for (size_t place = 0; place < order.size(); ++place) EXPECT_EQ(home[place].second, order[place]);
    EXPECT_NEAR(length, home.back().first, 0.001);
  }
}

}  // namespace
}  // namespace hall::sandbox
