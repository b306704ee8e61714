/*
 * Sorts its points once, then joins each neighbouring pair with a cubic. Both pieces at an inner
 * point use the same slope there, so they meet without a kink.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <utility>

namespace hall {
namespace {

float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

}  // namespace

ValueCurve::ValueCurve(std::vector<Vec2> points) : points_(std::move(points)) {
  std::sort(points_.begin(), points_.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
}

float ValueCurve::Evaluate(float time) const {
  if (points_.empty()) return time;
  // The negated test also catches a NaN time.
  if (!(time > points_.front().x)) return points_.front().y;
  if (time >= points_.back().x) return points_.back().y;

  // At least two points are left here, with `time` strictly inside them, so the search ends.
  // Points of equal time are passed over together, which keeps `span` above 0.
  size_t next = 1;
  while (points_[next].x <= time) ++next;
  const Vec2 from = points_[next - 1];
  const Vec2 to = points_[next];
  const float span = to.x - from.x;
  const float t = (time - from.x) / span;
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return from.y + (to.y - from.y) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

// The harmonic mean of the slopes on both sides, and level at a turning point, prevents overshoot.
float ValueCurve::SlopeAt(size_t index) const {
  if (index == 0) return Slope(points_[0], points_[1]);
  const float before = Slope(points_[index - 1], points_[index]);
  if (index + 1 == points_.size()) return before;
  const float after = Slope(points_[index], points_[index + 1]);
  // Slopes of 1 and 3 give 1.5.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace hall
