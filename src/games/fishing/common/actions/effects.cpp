/*
 * Sets the outputs of the general actions from their progress. Most of them work from a fixed
 * start and a difference, so the frame rate does not change where they end. The curve takes its
 * heading from the position shown before, the endless turn adds to its own angle, and the flash
 * counts frame time beside its progress, so these three depend on the updates that came before.
 */
#include "games/fishing/common/actions/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hall {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kQuarterTurn = kHalfTurn / 2;

}  // namespace

CFActionMoveTo::CFActionMoveTo(float d, Vec2 start, Vec2 end)
    : CFActionInterval(d), start_(start), delta_(end - start) {
  CFActionMoveTo::Start();
}

void CFActionMoveTo::Start() {
  elapsed = 0;
  position = start_;
  HeadAlong(delta_);
}

CFActionBezierBy::CFActionBezierBy(float d, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end)
    : CFActionInterval(d), start_(start), control1_(control1), control2_(control2), end_(end) {
  position = start;
}

float CFActionBezierBy::BezierAt(float a, float b, float c, float d, float t) {
  const float u = 1 - t;
  // The cubic Bernstein sum: 0, 0, 10 and 10 at t = 0.5 give 3.75 + 1.25 = 5.
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

void CFActionBezierBy::Start() {
  elapsed = 0;
  position = start_;
}

void CFActionBezierBy::Update(float t) {
  const Vec2 next{BezierAt(start_.x, control1_.x, control2_.x, end_.x, t),
                  BezierAt(start_.y, control1_.y, control2_.y, end_.y, t)};
  // HeadAlong would leave the angle as it is here, and the quarter turn below would then be taken
  // off once more at every update without motion.
  if (next == position) return;
  HeadAlong(next - position);
  angle -= kQuarterTurn;
  position = next;
}

CFActionRotateTo::CFActionRotateTo(float d, float startAngle, float endAngle)
    : CFActionInterval(d), endAngle_(endAngle) {
  // Set before Plan, which reads the angle.
  angle = startAngle;
  Plan();
}

void CFActionRotateTo::Start() {
  elapsed = 0;
  // Planned again from the angle reached so far, not from the one given at construction.
  Plan();
}

void CFActionRotateTo::Plan() {
  startAngle_ = std::abs(std::fmod(angle, kHalfTurn));
  diffAngle_ = endAngle_ - startAngle_;
  // From 10 to 170 degrees is 160, more than a quarter turn, so it turns by -20 and ends at -10,
  // the same orientation as 170.
  if (std::abs(diffAngle_) > kQuarterTurn) diffAngle_ -= std::copysign(kHalfTurn, diffAngle_);
}

CFActionRotateBy::CFActionRotateBy(float d, float startAngle, float turn)
    : CFActionInterval(d), startAngle_(startAngle), turn_(turn) {
  angle = startAngle;
}

CFActionRotateRepeatForever::CFActionRotateRepeatForever(float startAngle, float turn)
    : CFActionInterval(0), turn_(turn) {
  angle = startAngle;
}

CFActionScaleTo::CFActionScaleTo(float d, Vec2 start, Vec2 end)
    : CFActionInterval(d), start_(start), delta_(end - start) {
  scale = start;
}

CFActionFadeOut::CFActionFadeOut(float d, float startAlpha)
    : CFActionInterval(d), startAlpha_(std::min(startAlpha, kOpaqueActionColor)) {}

// A start above 255 becomes 0 here, while the fade out caps it at 255.
CFActionFadeIn::CFActionFadeIn(float d, float startAlpha)
    : CFActionInterval(d), startAlpha_(startAlpha > kOpaqueActionColor ? 0 : startAlpha) {}

void CFActionFlash::Start() {
  elapsed = flashElapsed_ = 0;
  visible_ = true;
}

void CFActionFlash::Step(float dt) {
  CFActionInterval::Step(dt);
  flashElapsed_ += dt;
  if (flashElapsed_ < flashInterval_) return;
  // The rest is carried over: with an interval of 0.1, a count of 0.13 leaves 0.03.
  flashElapsed_ -= flashInterval_;
  visible_ = !visible_;
}

}  // namespace hall
