#include "games/fishing/common/room/told_once.h"

#include <gtest/gtest.h>

namespace hall {
namespace {

// A key is told once: again it is a copy, for as long as it lasts; of many, the oldest are forgotten.
TEST(ToldOnceTest, AKeyToldAgainIsACopyWhileItLasts) {
  ToldOnce<int> strikes(3, 1.2);
  EXPECT_TRUE(strikes.First(7, 10));
  EXPECT_FALSE(strikes.First(7, 10.1)) << "a copy a frame later";
  EXPECT_FALSE(strikes.First(7, 11.1));
  EXPECT_TRUE(strikes.Told(7, 11.1));
  EXPECT_FALSE(strikes.Told(7, 11.3)) << "over";
  EXPECT_TRUE(strikes.First(7, 11.3)) << "a second strike once the first is over";
  EXPECT_FALSE(strikes.First(7, 11.4));

  ToldOnce<int> caught(2);
  EXPECT_TRUE(caught.First(1, 0));
  EXPECT_TRUE(caught.First(2, 0));
  EXPECT_FALSE(caught.First(1, 1e9)) << "a catch is told once for good";
  EXPECT_TRUE(caught.First(3, 1));
  EXPECT_TRUE(caught.First(1, 2)) << "the oldest forgotten";
  EXPECT_FALSE(caught.First(3, 2));
  caught.Clear();
  EXPECT_TRUE(caught.First(3, 2));
}

}  // namespace
}  // namespace hall
