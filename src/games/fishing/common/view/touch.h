// Touches on the sea and on its fish. Whatever is drawn above them, a button or a dialog, takes a touch
// first.
#pragma once

#include "engine/input/input_handler.h"

namespace hall {

class SeaFish;

// Who hears of them: the scene's controller.
class SeaTouchTarget {
 public:
  virtual void OnBackgroundTouched() = 0;
  virtual void OnFishTouched(SeaFish& fish) = 0;

 protected:
  ~SeaTouchTarget() = default;
};

class SeaTouchReceiver : public InputHandler {
 public:
  // Whether a touch at that pixel reaches something that is no part of the sea.
  static bool IsOverControl(Vec2 pixel);
  // Whether the object that a press landed on is no part of the sea.
  static bool IsControl(const Object* landedOn);

 protected:
  static SeaTouchTarget* Target();
};

// On the background.
class FishBgPoint : public SeaTouchReceiver {
 public:
  void OnPress(const Pointer&) override;
};

// On a fish's model.
class FishPointer : public SeaTouchReceiver {
 public:
  void OnPress(const Pointer&) override;
};

}  // namespace hall
