/*
 * Times a press and raises either the long press or the click for it. OnPress starts the clock,
 * OnUpdate reports a long press while the pointer is still down, and the flag this sets silences
 * OnClick.
 */
#include "ui/controls/button_extension.h"

#include "engine/base/type.h"
#include "engine/input/box_collider.h"

namespace hall {

void ButtonExtension::OnCreate() { BoxCollider::Ensure(object()); }

void ButtonExtension::OnPress(const Pointer&) {
  timePressStarted_ = Time::PreciseNow();
  isPointerDown_ = true;
  longPressTriggered_ = false;
}

void ButtonExtension::OnClick(const Pointer&) {
  if (!longPressTriggered_) onClick.Emit();
}

void ButtonExtension::OnUpdate() {
  if (!isPointerDown_ || longPressTriggered_) return;
  // A hold must exceed the threshold: exactly 0.5 seconds isn't long yet.
  longPressTriggered_ = Time::PreciseNow() - timePressStarted_ > durationThreshold;
  if (longPressTriggered_) onLongPress.Emit();
}

void ButtonExtension::Describe(Type<ButtonExtension>& type) {
  type.Field("durationThreshold", &ButtonExtension::durationThreshold);
  type.Field("onLongPress", &ButtonExtension::onLongPress).Field("onClick", &ButtonExtension::onClick);
}

}  // namespace hall
