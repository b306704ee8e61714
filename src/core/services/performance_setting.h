// Applies the device's level and the player's choice of frame rate.
#pragma once

#include <string>

#include "core/services/device_rank.h"
#include "engine/scene/component.h"

namespace hall {

// The graphics level in force.
class AQualitySetting {
 public:
  static void SetQualityLevel(EGraphicLevel lv);
  // Every level draws at the screen's own resolution, without waiting for its refresh.
  static void UpdateCommonGrapicLevel(EGraphicLevel lv);
  static EGraphicLevel GetGraphicLevel() { return The<AQualitySetting>().graphicLevel_; }
  static bool IsHighLevel() { return GetGraphicLevel() == EGraphicLevel::HIGH; }
  static bool IsLowLevel() { return GetGraphicLevel() == EGraphicLevel::LOW; }
  static bool IsLowLevelMachine() { return false; }

  // Only scripts read these.
  bool bDisableAllDamage = false;
  float moveInputFactor = 0.5f;

 private:
  EGraphicLevel graphicLevel_ = EGraphicLevel::INVALID;
};

// Sits on the core object.
class APerformanceSetting : public Component {
 public:
  // Low until the component has started.
  static EGraphicLevel CurQualityLevel();
  // 60 frames a second, else 45.
  static void SetFluentMode(bool isFluentMode);
  // Names the level on the scene's "QualityLevelLabel", if it has one.
  static void UpdateQualityLevelLabel();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  EGraphicLevel performanceLevel_ = EGraphicLevel::LOW;
};

}  // namespace hall
