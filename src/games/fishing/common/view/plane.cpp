/*
 * Converts between the sea's design plane and the window, for points and for headings, and places
 * objects by the results. Points are taken relative to kSeaCentre and stretched by CatchFishUtils;
 * headings go through the same stretch as vectors. Showing an object writes its angle or place
 * only on a change, with WindowAngle remembering the last angle worked out. DesignPointOfPixel
 * reads scales that FitSeaToScreen must have set first.
 */
#include "games/fishing/common/view/plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

constexpr float kDesignAspect = 1.78f;
constexpr float kAspectStep = 0.01f;

}  // namespace

void FitSeaToScreen() {
  const Screen& screen = The<Screen>();
  // Rounding to hundredths makes 1920 by 1080 (1.7778) count as 1.78, so both ratios are exactly
  // 1; the floor keeps the division below from meeting zero.
  const float aspect = std::max(std::round(screen.Aspect() * 100) / 100, kAspectStep);
  GlobalVariable& global = globals();
  global.SCREEN_WIDTH_SCALE = kSeaSize.x / screen.size().x;
  global.SCREEN_HEIGHT_SCALE = kSeaSize.y / screen.size().y;
  global.SCREEN_WIDTH_RATIO = std::max(1.0f, aspect / kDesignAspect);
  global.SCREEN_HEIGHT_RATIO = std::max(1.0f, kDesignAspect / aspect);
}

Vec2 ToWindow(Vec2 design) { return CatchFishUtils::ConvertToClientPos(design - kSeaCentre); }

Vec2 FromWindow(Vec2 shown) { return CatchFishUtils::ConvertToServerPos(shown) + kSeaCentre; }

float ToWindowAngle(float heading) {
  // Uneven stretch changes angles: at ratios (1.25, 1), 45 degrees shows as about 38.7.
  const Vec2 along = CatchFishUtils::ConvertToClientPos({std::cos(heading), std::sin(heading)});
  return glm::degrees(std::atan2(along.y, along.x));
}

namespace {

// The turn first: what it marks below the object covers the move too, which then marks nothing again. The
// degrees are from 0 to 360, as the object's angles read back.
void ShowInWindow(Object& object, Vec2 shown, float degrees) {
  if (object.localEulerAngles() != Vec3(0, 0, degrees)) object.SetLocalAngle(degrees);
  if (Vec2(object.localPosition()) != shown) object.SetLocalXY(shown);
}

}  // namespace

void ShowOnSea(Object& object, Vec2 design, float degrees) {
  ShowInWindow(object, ToWindow(design), WrapAngle(degrees));
}

void ShowOnSea(Object& object, Vec2 design, float heading, WindowAngle& angle, float degrees) {
  const Vec2 ratios = CatchFishUtils::ConvertToClientPos(Vec2(1));
  angle.Turn(object, heading, degrees, ratios);
  // Equals ToWindow(design) as long as the conversion only scales each axis.
  if (const Vec2 shown = (design - kSeaCentre) * ratios; Vec2(object.localPosition()) != shown)
    object.SetLocalXY(shown);
}

float WindowAngle::Of(float heading, float turn, Vec2 ratios) {
  // The NaN that heading_ starts with equals nothing, so the first call always computes.
  if (heading != heading_ || turn != turn_ || ratios != ratios_) {
    heading_ = heading;
    turn_ = turn;
    ratios_ = ratios;
    degrees_ = WrapAngle(ToWindowAngle(heading) + turn);
    turned_ = nullptr;
  }
  return degrees_;
}

void WindowAngle::Turn(Object& object, float heading, float turn, Vec2 ratios) {
  const float degrees = Of(heading, turn, ratios);
  // Read after Of, which clears turned_ when the angle's inputs change.
  turning_ = turned_ != &object;
  if (!turning_) return;
  if (object.localEulerAngles() != Vec3(0, 0, degrees)) object.SetLocalAngle(degrees);
  turned_ = &object;
}

Vec2 DesignPointOf(const Object& object) {
  return CatchFishUtils::ConvertToServerPos(Vec2(object.position())) + kSeaCentre;
}

Vec2 DesignPointOfPixel(Vec2 pixel) {
  return pixel * Vec2(globals().SCREEN_WIDTH_SCALE, globals().SCREEN_HEIGHT_SCALE);
}

bool TableTurned() { return CatchFishUtils::Ins().seatsReversed; }

// Its own inverse: (100, 50) becomes (1234, 700) and back.
Vec2 Turned(Vec2 point) { return TableTurned() ? kSeaSize - point : point; }

float TurnedHeading(float heading) {
  if (!TableTurned()) return heading;
  const float turned = heading + std::numbers::pi_v<float>;
  // One subtraction suffices for headings below a full turn: 270 degrees becomes 450, then 90.
  return turned >= 2 * std::numbers::pi_v<float> ? turned - 2 * std::numbers::pi_v<float> : turned;
}

void SeaAnchor::Describe(Type<SeaAnchor>& type) { type.Field("point", &SeaAnchor::point_); }

}  // namespace hall
