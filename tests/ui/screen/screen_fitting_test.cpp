/*
 * Checks how pictures, cameras and canvases adapt to screens of other shapes than the design's
 * 1334 by 750. Apart from the pure size calculation, each test resizes the screen first and then
 * adds the components that read it.
 */
#include "ui/screen/screen_fitting.h"

#include "tests/support/ui_stage.h"

namespace hall {
namespace {

using ScreenFitting = UiStage;

TEST_F(ScreenFitting, APictureCoversTheScreenAtTheDesignsAspect) {
  EXPECT_EQ(ImageSetting::CoveringSize(1334, 750), Vec2(1334, 750));
  // Wider than the design, the height grows with the width: 1624 * 750 / 1334 is 913. On a
  // narrower screen the design's size is already enough.
  EXPECT_EQ(ImageSetting::CoveringSize(1624, 750), Vec2(1624, 913));
  EXPECT_EQ(ImageSetting::CoveringSize(1000, 750), Vec2(1334, 750));
  EXPECT_EQ(ImageSetting::CoveringSize(1334, 700), std::nullopt);
  EXPECT_EQ(ImageSetting::CoveringSize(0, 0), Vec2(0));

  The<Screen>().Resize(1024, 768);
  auto& ground = Block(root, "Ground").Get<Widget>();
  ImageSetting::Ins().setImageToFullScreen(&ground);
  // With 1334 units across, 1024 by 768 is 1001 units high, and covering that takes 1001 * 1334 /
  // 750, or 1780.
  EXPECT_EQ(ground.size(), Vec2(1780, 1001));
  EXPECT_EQ(ImageSetting::Ins().ScreenSize().x, 1001);
}

TEST_F(ScreenFitting, CamerasWidenOnTallScreensOnly) {
  for (const auto& [width, scaled, tablet] :
       {std::tuple(1024, 67.5f, 70.0f), std::tuple(1366, 60.0f, 60.0f)}) {
    The<Screen>().Resize(width, 768);
    auto& first = Object::Create("First").AddComponent<Camera>();
    auto& second = Object::Create("Second").AddComponent<Camera>();
    first.object().AddComponent<CameraScale>();
    second.object().AddComponent<CameraSetForiPad>();
    Frame();
    EXPECT_FLOAT_EQ(first.fieldOfView, scaled);
    EXPECT_FLOAT_EQ(second.fieldOfView, tablet);
  }
}

TEST_F(ScreenFitting, ACanvasSpansTheWidth) {
  The<Screen>().Resize(2001, 750);
  Object& canvas = Node(root, "Canvas");
  // 2001 / 1334 gives the scale 1.5, and 750 / 1.5 the height of 500.
  EXPECT_FLOAT_EQ(canvas.AddComponent<CanvasAutoAdaption>().referenceResolution.y, 500);
  EXPECT_FLOAT_EQ(canvas.localScale().x, 1.5f);
}

}  // namespace
}  // namespace hall
