/*
 * Converts the screen's pixels to design units through the running UI root, and derives picture
 * sizes, canvas scales and camera angles from that or from the raw aspect. ImageSetting answers
 * scripts and takes the screen size from the shared globals, which it fills itself while they are
 * zero. The components read the screen once, when they are created or started, so a later change
 * of the screen leaves them as they are.
 */
#include "ui/screen/screen_fitting.h"

#include <cmath>

#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace hall {
namespace {

constexpr float kDesignWidth = Screen::kDesignWidth;
constexpr float kDesignHeight = Screen::kDesignHeight;
constexpr float kDesignAspect = kDesignWidth / kDesignHeight;

// The screen that perspective cameras are set up for.
constexpr Vec2 kCameraScreen{960, 640};
constexpr float kTabletAspect = 1.34f;
constexpr float kTabletFieldOfView = 70;

// Width and height in design units, rounded up.
Vec2 InUnits(Vec2 pixels) {
  for (const UiRoot* root : The<World>().top().GetComponentsInChildren<UiRoot>()) {
    // One factor serves both axes, so the aspect survives: with an active height of 750, a screen
    // of 2000 by 1000 becomes 1500 by 750.
    if (root->IsRunning()) return glm::ceil(pixels * (root->ActiveHeight() / pixels.y));
  }
  return Vec2(0);
}

}  // namespace

ImageSetting& ImageSetting::Ins() { return The<ImageSetting>(); }

std::optional<Vec2> ImageSetting::CoveringSize(float width, float height) {
  if (width == kDesignWidth && height < kDesignHeight) return std::nullopt;
  // The test on the height keeps the division off zero. A wide screen is spanned by its width, and
  // the picture may overhang above and below; a narrower one is spanned by its height.
  const bool wide = height > 0 && width / height >= kDesignAspect;
  const bool spansWidth =
      width >= kDesignWidth ? height <= kDesignHeight || wide : height < kDesignHeight && wide;
  const Vec2 size = spansWidth ? Vec2(width, width / kDesignAspect) : Vec2(height * kDesignAspect, height);
  return Vec2(std::nearbyint(size.x), std::nearbyint(size.y));
}

void ImageSetting::setImageToFullScreen(Widget* image) const {
  GlobalVariable& state = globals();
  // This comes before the null check, so a call without an image still records the screen.
  if (state.ScreenHeight == 0) state.ScreenHeight = The<Screen>().height();
  if (state.ScreenWidth == 0) state.ScreenWidth = The<Screen>().width();
  if (!image) return;
  const Vec2 screen = InUnits(Vec2(state.ScreenWidth, state.ScreenHeight));
  if (const auto size = CoveringSize(screen.x, screen.y)) image->SetSize(*size);
}

Vec2 ImageSetting::ScreenSize() const {
  const Vec2 screen = InUnits(The<Screen>().size());
  return {screen.y, screen.x};
}

void ImageSetting::Describe(Type<ImageSetting>& type) {
  type.Single()
      .Static("Ins", &Ins)
      .Method("setImageToFullScreen", &ImageSetting::setImageToFullScreen)
      .Method("ScreenSize", &ImageSetting::ScreenSize);
}

void CanvasAutoAdaption::OnCreate() {
  if (referenceResolution.x <= 0) return;
  const Screen& screen = The<Screen>();
  referenceResolution.y = referenceResolution.x / screen.Aspect();
  object().SetUniformScale(screen.SizeInUnits().y / referenceResolution.y);
}

void CanvasAutoAdaption::Describe(Type<CanvasAutoAdaption>& type) {
  type.Field("referenceResolution", &CanvasAutoAdaption::referenceResolution);
}

void CameraScale::OnStart() {
  const Vec2 screen = The<Screen>().size();
  if (screen.y / screen.x <= kCameraScreen.y / kCameraScreen.x) return;
  // A screen of 1024 by 768 gives 960 / 1024 * 768 = 720, and 720 / 640 widens the view by 1.125.
  object().Get<Camera>().fieldOfView *=
      std::nearbyint(kCameraScreen.x / screen.x * screen.y) / kCameraScreen.y;
}

void CameraSetForiPad::OnCreate() {
  auto* gameCamera = object().GetComponentInChildren<Camera>();
  if (gameCamera && The<Screen>().Aspect() < kTabletAspect) gameCamera->fieldOfView = kTabletFieldOfView;
}

}  // namespace hall
