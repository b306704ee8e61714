#include <gtest/gtest.h>

#include "games/cards/common/seated/seated_setup.h"

namespace hall {
namespace {

TEST(SeatedTable, EachSeatHasItsPlaceFromTheOwnSeat) {
  struct Case {
    int seat, own, count, place;
  };
  const Case cases[] = {
      {2, 2, 3, 0},
      {0, 2, 3, 1},
      {1, 2, 3, 2},
      {1, 0, 3, 1},
      {2, 0, 3, 2},
      {2, 1, 3, 1},
      {0, 1, 3, 2},
      {0, 3, 5, 2},
      {4, 3, 5, 1},
      {3, 3, 5, 0},
      // Without an own seat at the table, each seat keeps its number.
      {2, -1, 3, 2},
      {1, 3, 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenIndex(c.seat, c.own, c.count), c.place)
        << c.seat << " from " << c.own << " of " << c.count;
  }
}

}  // namespace
}  // namespace hall
