// A smooth function through a few points, for movements that no standard easing gives. A template
// writes it as a list of {time, value} pairs.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace hall {

class ValueCurve {
 public:
  ValueCurve() = default;
  explicit ValueCurve(std::vector<Vec2> points);

  bool empty() const { return points_.empty(); }
  const std::vector<Vec2>& points() const { return points_; }

  // Level before the first point and after the last. It never swings beyond two neighbouring
  // points. A curve without points gives `time` back.
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Vec2> points_;  // In order of time.
};

}  // namespace hall
