// The frame clock, in seconds. It moves only by what `World::Step` is given, so whoever steps the world
// decides whether that is real time.
#pragma once

#include <cstdint>

#include "engine/base/registry.h"

namespace hall {

class Time {
 public:
  // The length of this frame: scaled, and capped so that a stall does not make things jump. In a fixed step,
  // that step's length.
  static float Delta();
  static float SmoothDelta();
  static float Now();
  // Neither scaled nor capped.
  static float RealDelta();
  static float Real();
  // The same two clocks without the rounding that hours bring to a float.
  static double PreciseNow();
  static double PreciseReal();
  static int64_t Frame();

  static float Scale();
  static void SetScale(float scale);
  static float FixedStep();
  static void SetFixedStep(float seconds);
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

 private:
  friend class World;
  static constexpr float kLongestFrame = 1.0f / 3;

  void BeginFrame(float seconds);
  // Takes one fixed step out of the time that has passed, if it holds one.
  bool NextFixedStep();

  double now_ = 0, real_ = 0, unstepped_ = 0;
  float delta_ = 0, realDelta_ = 0, smoothDelta_ = 0;
  float scale_ = 1, fixedStep_ = 0.02f;
  int64_t frame_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

// Inline: every component that moves asks for it in every frame.
inline float Time::Delta() {
  const Time& time = The<Time>();
  return time.inFixedStep_ ? time.fixedStep_ : time.delta_;
}

}  // namespace hall
