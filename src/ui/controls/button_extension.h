// Tells a long press from a click. `kit.HoldButton` makes one.
#pragma once

#include "engine/input/input_handler.h"

namespace hall {

class ButtonExtension : public InputHandler {
 public:
  float durationThreshold = 0.5f;
  Event<> onLongPress;
  Event<> onClick;  // Not for the release that ends a long press.

  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer&) override { isPointerDown_ = false; }
  void OnExit(const Pointer&) override { isPointerDown_ = false; }
  void OnClick(const Pointer& pointer) override;

  static void Describe(Type<ButtonExtension>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override { isPointerDown_ = false; }

 private:
  double timePressStarted_ = 0;
  bool isPointerDown_ = false;
  bool longPressTriggered_ = false;
};

}  // namespace hall
