#include "games/fishing/common/view/plane.h"

#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "engine/scene/object.h"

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

// It keeps which object it last turned, and skips that object's angles while the angle stands: each other
// object, such as a pooled model handed to another bullet, and each new heading or screen turns it afresh.
TEST(WindowAngleTest, TurnsEachObjectThatItShowsAndEachNewAngle) {
  GlobalVariable& global = globals();
  const float width = global.SCREEN_WIDTH_RATIO, height = global.SCREEN_HEIGHT_RATIO;
  global.SCREEN_WIDTH_RATIO = global.SCREEN_HEIGHT_RATIO = 1;
  Object& fish = Object::Create("Fish");
  Object& other = Object::Create("Other");
  WindowAngle angle;
  const auto degrees = [](const Object& object) { return object.localEulerAngles().z; };

  ShowOnSea(fish, kSeaCentre + Vec2(10, 0), 0.5f, angle);
  EXPECT_FLOAT_EQ(degrees(fish), ToWindowAngle(0.5f));
  EXPECT_EQ(Vec2(fish.localPosition()), ToWindow(kSeaCentre + Vec2(10, 0)));
  ShowOnSea(fish, kSeaCentre + Vec2(20, 0), 0.5f, angle);
  EXPECT_FALSE(angle.turning());
  EXPECT_EQ(Vec2(fish.localPosition()), ToWindow(kSeaCentre + Vec2(20, 0)));

  ShowOnSea(other, kSeaCentre, 0.5f, angle);
  EXPECT_TRUE(angle.turning());
  EXPECT_FLOAT_EQ(degrees(other), ToWindowAngle(0.5f));
  fish.SetLocalAngle(0);
  ShowOnSea(fish, kSeaCentre, 0.5f, angle);
  EXPECT_FLOAT_EQ(degrees(fish), ToWindowAngle(0.5f));

  ShowOnSea(fish, kSeaCentre, 1, angle, 90);
  EXPECT_FLOAT_EQ(degrees(fish), WrapAngle(ToWindowAngle(1) + 90));
  global.SCREEN_HEIGHT_RATIO = 1.3f;
  const float steeper = WrapAngle(ToWindowAngle(1) + 90);
  ShowOnSea(fish, kSeaCentre, 1, angle, 90);
  EXPECT_FLOAT_EQ(degrees(fish), steeper);
  global.SCREEN_WIDTH_RATIO = width;
  global.SCREEN_HEIGHT_RATIO = height;
  fish.Destroy();
  other.Destroy();
}

}  // namespace
}  // namespace hall
