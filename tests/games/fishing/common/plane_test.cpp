#include "games/fishing/common/view/plane.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"

namespace hall {
namespace {

TEST(WindowAngleTest, IsWorkedOutAgainOnceTheHeadingItsTurnOrTheScreensShapeChanges) {
  GlobalVariable& global = globals();
  const float width = global.SCREEN_WIDTH_RATIO, height = global.SCREEN_HEIGHT_RATIO;
  WindowAngle angle;
  global.SCREEN_WIDTH_RATIO = global.SCREEN_HEIGHT_RATIO = 1;
  EXPECT_FLOAT_EQ(angle.Of(0.5f), ToWindowAngle(0.5f));
  EXPECT_FLOAT_EQ(angle.Of(1), ToWindowAngle(1));
  const float square = angle.Of(1);
  // A screen taller than the plane's shape stretches it upwards, and steepens what climbs.
  global.SCREEN_HEIGHT_RATIO = 1.3f;
  EXPECT_FLOAT_EQ(angle.Of(1), ToWindowAngle(1));
  EXPECT_GT(angle.Of(1), square + 5);
  // With a turn of its own, which the angle follows too; it reads as an object's angles do.
  EXPECT_FLOAT_EQ(angle.Of(1, -90), WrapAngle(ToWindowAngle(1) - 90));
  EXPECT_FLOAT_EQ(angle.Of(1, -270), ToWindowAngle(1) + 90);
  EXPECT_FLOAT_EQ(angle.Of(-1), 360 - ToWindowAngle(1));
  global.SCREEN_WIDTH_RATIO = width;
  global.SCREEN_HEIGHT_RATIO = height;
}

}  // namespace
}  // namespace hall
