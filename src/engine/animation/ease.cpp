/*
 * Turns a share of the time into a share of the way with a table of "in" functions, from which the
 * other two forms are worked out. The enumeration must list three forms for each family, in the
 * table's order, because the place in it picks both family and form.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace hall {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four ever lower parabolas that each end at 1.
float BounceOut(float t) {
  struct Arc {
    float end, middle, low;
  };
  // At `t` = 0.5, `x` is 1.375, so the second arc gives 0.125 squared plus 0.75, about 0.766.
  constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
  const float x = t * kArcs[3].end;
  for (const Arc& arc : kArcs) {
    if (x < arc.end) return (x - arc.middle) * (x - arc.middle) + arc.low;
  }
  return 1;
}

// The "in" form of each family, in the enumeration's order; the other two forms are its mirrors.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float EasedCurve(Ease ease, float progress) {
  // `InExpo` alone would give about 0.001 at 0, so the ends are set here. `Step` is tested after
  // the end and so still jumps to 1.
  if (progress >= 1) return 1;
  if (progress <= 0 || ease == Ease::Step) return 0;
  // `OutQuad` is 4 places after `InSine`: 4 / 3 picks the second family, 4 % 3 the "out" form.
  // `Linear` gives -1 and returns `progress`.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  if (index < 0 || index >= 3 * std::ssize(kFamilies)) return progress;

  const auto in = kFamilies[index / 3];
  if (index % 3 == 0) return in(progress);
  if (index % 3 == 1) return 1 - in(1 - progress);
  return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

}  // namespace hall
