/*
 * Static calls reach the one registered clock, which works in two stages. BeginFrame adds the
 * frame's capped and scaled time to the totals, then repeated calls of NextFixedStep pay it out in
 * equal slices, and a remainder waits in unstepped_.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/base/math.h"
#include "engine/base/registry.h"

namespace hall {

float Time::SmoothDelta() { return The<Time>().smoothDelta_; }
float Time::Now() { return static_cast<float>(PreciseNow()); }
float Time::RealDelta() { return The<Time>().realDelta_; }
float Time::Real() { return static_cast<float>(PreciseReal()); }
double Time::PreciseNow() { return The<Time>().now_; }
double Time::PreciseReal() { return The<Time>().real_; }
int64_t Time::Frame() { return The<Time>().frame_; }
float Time::Scale() { return The<Time>().scale_; }
void Time::SetScale(float scale) { The<Time>().scale_ = std::max(scale, 0.0f); }
float Time::FixedStep() { return The<Time>().fixedStep_; }
void Time::SetFixedStep(float seconds) { The<Time>().fixedStep_ = std::max(seconds, 0.001f); }
int Time::TargetFrameRate() { return The<Time>().targetFrameRate_; }
void Time::SetTargetFrameRate(int framesPerSecond) { The<Time>().targetFrameRate_ = framesPerSecond; }

void Time::BeginFrame(float seconds) {
  realDelta_ = seconds;
  // The cap comes before the scale: a stall of 2 s at scale 3 gives 1/3 * 3 = 1 s.
  delta_ = std::min(seconds, kLongestFrame) * scale_;
  smoothDelta_ = frame_ == 0 ? delta_ : Lerp(smoothDelta_, delta_, 0.2f);
  real_ += realDelta_;
  now_ += delta_;
  unstepped_ += delta_;
  ++frame_;
}

bool Time::NextFixedStep() {
  // With 0.05 s waiting and steps of 0.02 s, two calls succeed; the third fails and turns Delta()
  // back to the frame's length.
  inFixedStep_ = unstepped_ >= fixedStep_;
  if (inFixedStep_) unstepped_ -= fixedStep_;
  return inFixedStep_;
}

}  // namespace hall
