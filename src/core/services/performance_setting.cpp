/*
 * Carries the device's level from the rank estimate to the engine. `OnCreate` fetches the level
 * and sets the physics step, and `OnStart` then publishes and applies it.
 */
#include "core/services/performance_setting.h"

#include "core/base/language.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"

namespace hall {
namespace {

// In seconds: 25 physics steps a second.
constexpr float kPhysicsStep = 0.04f;
constexpr int kFluentFrameRate = 60;
constexpr int kSparingFrameRate = 45;
// Followed by the names of the other two levels.
constexpr int kLowLevelText = 2016;

// Held apart from the component, so that the static `CurQualityLevel` can answer without an
// instance.
struct StartLevel {
  EGraphicLevel level = EGraphicLevel::LOW;
};

}  // namespace

void AQualitySetting::SetQualityLevel(EGraphicLevel lv) {
  // Stores the new level and compares the old one in one step. The member starts as INVALID, so
  // the first real level is always applied.
  if (std::exchange(The<AQualitySetting>().graphicLevel_, lv) == lv) return;
  The<Device>().quality.level = static_cast<int>(lv);
  UpdateCommonGrapicLevel(lv);
}

void AQualitySetting::UpdateCommonGrapicLevel(EGraphicLevel lv) {
  if (lv != EGraphicLevel::INVALID) The<Device>().quality.verticalSync = false;
}

EGraphicLevel APerformanceSetting::CurQualityLevel() { return The<StartLevel>().level; }

void APerformanceSetting::SetFluentMode(bool isFluentMode) {
  Time::SetTargetFrameRate(isFluentMode ? kFluentFrameRate : kSparingFrameRate);
}

void APerformanceSetting::UpdateQualityLevelLabel() {
  const Object* holder = The<World>().Find("QualityLevelLabel");
  Label* label = holder ? holder->GetComponent<Label>() : nullptr;
  // The enum's order counts here: LOW gives text 2016, MIDDLE 2017, HIGH 2018.
  if (label) label->SetText(language().Text(kLowLevelText + static_cast<int>(CurQualityLevel())));
}

void APerformanceSetting::OnCreate() {
  APerformanceTest& test = APerformanceTest::defaultPerformance();
  // Called for its effect: `DeviceLevel` holds its default until a rank has been estimated.
  test.getRank();
  performanceLevel_ = test.DeviceLevel;
  Time::SetFixedStep(kPhysicsStep);
}

void APerformanceSetting::OnStart() {
  The<StartLevel>().level = performanceLevel_;
  AQualitySetting::SetQualityLevel(performanceLevel_);
  The<Device>().quality.antiAliasing = 0;
}

}  // namespace hall
