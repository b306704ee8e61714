// A value from 0 to 1, shown by a partly filled sprite and a thumb. A progress bar only shows it; on
// a slider the player sets it, by pressing or dragging anywhere on the object or the thumb.
#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/input/input_handler.h"

namespace hall {

class Sprite;
class Widget;

class ProgressBar : public InputHandler {
 public:
  // Its fill direction is the bar's. The thumb travels its length, or without it that of the
  // object's own widget, from the left.
  Ref<Sprite> fill;
  Ref<Object> thumb;
  int steps = 0;  // With 2 or more, the value snaps to that many evenly spaced stops.

  // After every change, by the player or by `SetValue`.
  Event<float> onChange;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);

  static void Describe(Type<ProgressBar>& type);

 protected:
  // The line along which the value runs, in the space of `widget`.
  struct Track {
    const Widget* widget = nullptr;
    Vec2 start{0}, end{0};
  };

  Track FindTrack() const;

  void OnCreate() override { Show(); }
  // Anchors may have changed the track's length.
  void OnLateUpdate() override { PlaceThumb(); }

 private:
  void Show();
  void PlaceThumb();

  float value_ = 0;
};

class Slider : public ProgressBar {
 public:
  bool interactable = true;

  void OnPressWithin(const Pointer& pointer) override { Follow(pointer); }
  bool TakesDrag(const Pointer&) const override { return interactable; }
  void OnDrag(const Pointer& pointer) override { Follow(pointer); }

  static void Describe(Type<Slider>& type);

 protected:
  void OnCreate() override;

 private:
  void Follow(const Pointer& pointer);
};

}  // namespace hall
