#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "games/wheels/fqzs/fqzs_rules.h"
#include "sandbox/games/wheels/fqzs/fqzs_room.h"

namespace hall::sandbox {
namespace {

constexpr int64_t kChip = 1000;

// An animal with its own kind, the shark before them, or the house's result alone; a gold shark's multiple
// lies within 30 to 99, and every kind of draw comes up.
TEST(FqzsDraw, DrawsAnAnimalWithItsKindTheSharkOrTheHouse) {
  Random chance(11);
  std::set<int> firsts;
  for (int round = 0; round < 3000; ++round) {
    const WheelResult drawn = FqzsDraw(chance);
    ASSERT_FALSE(drawn.results.empty());
    firsts.insert(drawn.results.front());
    if (drawn.results.front() == wheel::kHouseTakesAll || drawn.results.front() == wheel::kHousePaysAll) {
      EXPECT_EQ(drawn.results.size(), 1u);
      continue;
    }
    std::vector<int> rest = drawn.results;
    if (rest.front() == wheel::kFqzsShark) {
      rest.erase(rest.begin());
      EXPECT_TRUE(drawn.multiple == 0 || (drawn.multiple >= 30 && drawn.multiple <= 99)) << drawn.multiple;
    } else {
      EXPECT_EQ(drawn.multiple, 0);
    }
    ASSERT_EQ(rest.size(), 2u);
    const bool bird = rest[0] == 0 || rest[0] == 1 || rest[0] == 4 || rest[0] == 5;
    EXPECT_EQ(rest[1], bird ? wheel::kFqzsBirds : wheel::kFqzsBeasts) << rest[0];
  }
  EXPECT_TRUE(firsts.contains(wheel::kFqzsShark));
  EXPECT_TRUE(firsts.contains(wheel::kHouseTakesAll));
  EXPECT_TRUE(firsts.contains(wheel::kHousePaysAll));
}

TEST(FqzsWinnings, EachDrawnAreaPaysItsMultiple) {
  const std::map<int, int64_t> bets = {{5, 100 * kChip}, {2, 50 * kChip}, {8, 10 * kChip}, {6, 30 * kChip}};
  struct Case {
    WheelResult drawn;
    int64_t win;  // whole chips
  };
  const Case cases[] = {
      {{.results = {5, 2}}, 100 * 12 + 50 * 2},
      {{.results = {6, 3}}, 30 * 12},
      // The silver shark pays 24 beside the animal after it; the gold one its multiple.
      {{.results = {8, 5, 2}, .multiple = 0}, 10 * 24 + 100 * 12 + 50 * 2},
      {{.results = {8, 9, 3}, .multiple = 66}, 10 * 66},
      {{.results = {wheel::kHouseTakesAll}}, 0},
      {{.results = {wheel::kHousePaysAll}}, 100 * 12 + 50 * 2 + 10 * 24 + 30 * 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FqzsWinnings(c.drawn, bets), c.win * kChip) << c.drawn.results.front();
}

// Bets at every limit, the house paying all or the gold shark at its highest: the win still travels in the
// result's 32-bit field.
TEST(FqzsWinnings, TheLargestWinFitsTheResult) {
  std::map<int, int64_t> full;
  const std::vector<int64_t> limits = FqzsLimits();
  for (int area = 0; area < std::ssize(limits); ++area)
    full[area] = limits[static_cast<size_t>(area)] * kChip;
  for (const WheelResult& drawn :
       {WheelResult{.results = {wheel::kHousePaysAll}}, WheelResult{.results = {8, 5, 2}, .multiple = 99},
        WheelResult{.results = {8, 6, 3}, .multiple = 99}}) {
    EXPECT_LE(FqzsWinnings(drawn, full), std::numeric_limits<int32_t>::max());
  }
}

}  // namespace
}  // namespace hall::sandbox
