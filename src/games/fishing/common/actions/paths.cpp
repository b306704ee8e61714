/*
 * Moves fish along lines and sampled curves, circles one traveller around another and flies
 * bullets. Fish and aimed bullets take progress in Update, with a duration that comes from their
 * speed. Circling and bouncing actions override Step to hand Update the frame time instead, and
 * there Update applies the play speed itself.
 */
#include "games/fishing/common/actions/paths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace hall {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
// Sets both the distance between samples and the time that each one lasts; if the two differed,
// the fish would not keep its speed.
constexpr float kSecondsPerPoint = 0.033333335f;

// Mirrors a coordinate that has left 0..limit back into it.
bool Bounce(float& place, float& velocity, float limit) {
  if (place >= 0 && place <= limit) return false;
  // With a limit of 750, 760 becomes 740 and -5 becomes 5. It mirrors once, so one step must not
  // overshoot by more than the limit.
  place = place < 0 ? -place : limit - (place - limit);
  velocity = -velocity;
  return true;
}

}  // namespace

float TravelTime(Vec2 from, Vec2 to, float speed) {
  // An infinite duration keeps the progress at 0, so the traveller stays at its start and is never
  // done.
  return speed > 0 ? glm::distance(from, to) / speed : std::numeric_limits<float>::infinity();
}

CFActionFishMoveLinear::CFActionFishMoveLinear(float fishSpeed, Vec2 start, Vec2 end)
    : start_(start), delta_(end - start) {
  duration = TravelTime(start, end, fishSpeed);
  CFActionFishMoveLinear::Start();
}

void CFActionFishMoveLinear::Start() {
  elapsed = 0;
  position = start_;
  HeadAlong(delta_);
}

CFActionFishMoveBezier::CFActionFishMoveBezier(float fishSpeed, Vec2 start, Vec2 c1, Vec2 end) {
  Sample(fishSpeed, std::array{start, c1, end});
}

CFActionFishMoveBezier::CFActionFishMoveBezier(float fishSpeed, Vec2 start, Vec2 c1, Vec2 c2, Vec2 end) {
  Sample(fishSpeed, std::array{start, c1, c2, end});
}

void CFActionFishMoveBezier::Sample(float fishSpeed, std::span<const Vec2> controls) {
  CatchFishUtils::BuildBezier(points_, static_cast<int>(controls.size()), controls,
                              fishSpeed * kSecondsPerPoint);
  // 90 points last 3 seconds. There must be at least one, since Start and PointAt read the first
  // and the last.
  duration = static_cast<float>(points_.size()) * kSecondsPerPoint;
}

void CFActionFishMoveBezier::Start() {
  elapsed = 0;
  position = points_.front().position;
}

CFMovePoint CFActionFishMoveBezier::PointAt(float progress) const {
  // A fish that is driven back past its start waits there.
  const float place = progress > 0 ? static_cast<float>(points_.size()) * std::min(progress, 1.0f) : 0;
  const auto index = static_cast<size_t>(place);
  // The last point has no next one to blend with, so the fish rests there for the final thirtieth
  // of a second and keeps its present heading.
  if (index + 1 >= points_.size()) return {points_.back().position, angle};
  const CFMovePoint &from = points_[index], &to = points_[index + 1];
  const float share = place - static_cast<float>(index);
  // Angles jump from pi to -pi. Halfway between 3.1 and -3.1 a blend would give 0, the opposite
  // direction, so the earlier angle is held.
  const bool acrossSeam = std::abs(to.angle - from.angle) > kHalfTurn;
  return {Lerp(from.position, to.position, share),
          acrossSeam ? from.angle : Lerp(from.angle, to.angle, share)};
}

void CFActionFishMoveBezier::Update(float t) {
  const CFMovePoint point = PointAt(t);
  position = point.position;
  angle = point.angle;
}

Vec2 CFActionFishMoveBezier::FishMoveTo(float ahead) const {
  // A frozen fish is predicted where it is now.
  return PointAt(ProgressAt(elapsed + (playSpeed == 0 ? 0 : ahead))).position;
}

CFActionRoundBy::CFActionRoundBy(const Traveller& target, float degreesPerSecond, float startAngle,
                                 float radius)
    : CFActionInterval(0),
      target_(target),
      speed_(degreesPerSecond),
      currentAngle_(startAngle),
      radius_(radius) {}

// The centre is looked up anew each time, so the circling ends as well when the target or its
// action is gone.
bool CFActionRoundBy::IsDone() const { return !Centre() || Centre()->IsDone(); }

void CFActionRoundBy::Step(float dt) {
  elapsed += playSpeed * dt;
  Update(dt);
}

void CFActionRoundBy::Update(float dt) {
  // At 90 degrees a second and half play speed, a step of 0.1 seconds turns it by 4.5 degrees.
  currentAngle_ += speed_ * dt * playSpeed;
  position = FishMoveTo(0);
}

// The time ahead is ignored: this is the place at the present angle, which Update also uses to set
// the position. Without a centre it stays where it was.
Vec2 CFActionRoundBy::FishMoveTo(float) const { return Centre() ? Centre()->position + Offset() : position; }

CFActionBulletMove::CFActionBulletMove(Vec2 start, float heading, float speed)
    : CFActionInterval(1), velocity_(speed * std::cos(heading), speed * std::sin(heading)) {
  position = start;
  angle = heading;
}

void CFActionBulletMove::Step(float dt) {
  elapsed += playSpeed * dt;
  Update(dt);
}

void CFActionBulletMove::Update(float dt) {
  position += velocity_ * (dt * playSpeed);
  // The velocity alone moves the bullet, so the heading has to be mirrored with it: 30 degrees
  // becomes 150 at a side edge and -30 at the top. In a corner both apply.
  if (Bounce(position.x, velocity_.x, kSeaSize.x)) angle = kHalfTurn - angle;
  if (Bounce(position.y, velocity_.y, kSeaSize.y)) angle = -angle;
}

CFActionBulletMoveTo::CFActionBulletMoveTo(Vec2 start, Vec2 end, float heading, float speed)
    : CFActionInterval(TravelTime(start, end, speed)), start_(start), delta_(end - start) {
  position = start;
  angle = heading;
}

}  // namespace hall
