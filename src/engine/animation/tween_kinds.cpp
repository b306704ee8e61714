// The tweens that move something: what each reads and writes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/channel.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/slides.h"

namespace hall {
namespace {

// As a `Goal`'s axis, has the whole value written instead of one part of it.
constexpr int kAllAxes = -1;
// Bounds the list of offsets that a long or fast shake builds up.
constexpr int kMaxSwings = 1000;

// What `Animate` needs besides the target and the time. It refers to the channel without owning
// it, and the timeline's functions keep that reference, so the channel must outlive the tween. The
// default `turn` sets neither rotation flag in `Animate`, which is why tweens of other values
// leave it out.
struct Goal {
  const Channel& channel;
  Vec4 to;
  int axis = kAllAxes;
  RotateMode turn = RotateMode::Beyond360;
};

// The timeline ends with its target, so its functions may hold the object itself.
Tween Animate(Tracked& owner, ObjectArg target, float seconds, const Goal& goal) {
  // A missing target gives an empty handle, and no timeline is made.
  if (!target) return {};
  auto timeline = std::make_unique<ValueTimeline>(owner, seconds);
  timeline->to = goal.to;
  // `Beyond360` leaves both flags false, so the numbers given are the end value as they stand.
  timeline->shortestTurn = goal.turn == RotateMode::Shortest;
  timeline->relative = goal.turn == RotateMode::By;
  // The start is read through a function rather than now, so that it can be the value found after
  // the delay.
  timeline->read = [&object = *target, &channel = goal.channel] { return channel.read(object); };
  // Channels are told apart by address. Only tweens of position are noted with `Slides`, before
  // each write.
  const bool slides = &goal.channel == &Channel::kPosition || &goal.channel == &Channel::kLocalPosition;
  timeline->write = [&object = *target, &channel = goal.channel, axis = goal.axis, slides](Vec4 value) {
    if (slides) The<Slides>().Note(object);
    if (axis == kAllAxes) return channel.write(object, value);
    // The other axes are read afresh at each write, so tweens of different axes can share an
    // object. If another tween has just set y to 3, a `MoveX` that is at 5 writes 5 and 3, and not
    // the y from its own start.
    Vec4 whole = channel.read(object);
    whole[axis] = value[axis];
    channel.write(object, whole);
  };
  return The<Tweens>().Start(std::move(timeline)).Target(target);
}

// Underlies the value tweens. The start is the caller's and `read` merely hands it back, so a
// delay does not change it. No target is set here; callers that have one add it.
Tween Between(Tracked& owner, Vec4 from, Vec4 to, float seconds, std::function<void(Vec4)> write) {
  auto timeline = std::make_unique<ValueTimeline>(owner, seconds);
  timeline->to = to;
  timeline->read = [from] { return from; };
  timeline->write = std::move(write);
  return The<Tweens>().Start(std::move(timeline));
}

// At least two swings and at most `kMaxSwings`: a vibrato of 10 gives 5 over half a second, while
// over 0.1 seconds the single swing is raised to 2. The limit is applied as a float, before the
// cast, so that a huge product still fits an int.
int SwingCount(int vibrato, float seconds) {
  return static_cast<int>(std::min(std::max(2.0f, static_cast<float>(vibrato) * seconds), float{kMaxSwings}));
}

// Leads the value through `offsets` from where it starts, and back there.
Tween Swing(Tracked& owner, ObjectArg target, const Channel& channel, std::vector<Vec3> offsets,
            float seconds) {
  if (!target) return {};
  // With a zero at both ends the motion starts and finishes at the origin. It also means there are
  // at least two points, which the `size() - 2` below relies on.
  offsets.insert(offsets.begin(), Vec3(0));
  offsets.emplace_back(0);
  auto apply = [&object = *target, &channel, offsets = std::move(offsets),
                origin = std::optional<Vec4>()](float progress) mutable {
    // Taken at the first write rather than at creation, then kept: later offsets are added to this
    // value and not to the already shaken one, so they do not pile up.
    if (!origin) origin = channel.read(object);
    const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    // Five points make four stretches: progress 0.6 gives place 2.4, which is 0.4 into stretch 2.
    // At progress 1 the place is 4, and the limit makes that the end of stretch 3 instead of
    // reading past the last point.
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    const float share = Eased(Ease::OutQuad, place - static_cast<float>(index));
    channel.write(object, *origin + Vec4(glm::mix(offsets[index], offsets[index + 1], share), 0));
  };
  // The whole runs linearly so that each stretch takes the same time; the easing happens inside
  // each stretch, which slows down towards its turning point.
  return Tween::Value(owner, 0.0f, 1.0f, seconds, std::move(apply)).Ease(Ease::Linear).Target(target);
}

// Each swing goes to the other side, by a random share of the strength on each axis.
std::vector<Vec3> ShakeOffsets(const Shake& shake, float seconds) {
  Random& random = The<Random>();
  const int count = SwingCount(shake.vibrato, seconds);
  std::vector<Vec3> offsets;
  Vec3 side{1};
  // Each axis draws its own first side, so the shake does not always set off along the same
  // diagonal. After that all three flip together.
  for (int axis = 0; axis < 3; ++axis) side[axis] = random.Chance(0.5f) ? -1 : 1;
  for (int swing = 0; swing < count; ++swing, side = -side) {
    Vec3 offset = shake.strength * side;
    for (int axis = 0; axis < 3; ++axis) offset[axis] *= random.Range(0.3f, 1.0f);
    // Fading shrinks the swings evenly: with five of them the factors are 1, 0.8, 0.6, 0.4 and
    // 0.2, and the closing zero in `Swing` does the rest.
    offsets.push_back(shake.fadeOut ? offset * (1 - static_cast<float>(swing) / static_cast<float>(count))
                                    : offset);
  }
  return offsets;
}

constexpr int kPathPieces = 10;

// Runs from `p1` at `t` 0 to `p2` at `t` 1. The outer points are not touched; they only bend the
// curve, so that neighbouring stretches join without a kink.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The curve through `points` as a line of short pieces, with the length run up to each corner.
struct PathLine {
  // `corners` and `run` have the same length, and `run` starts at 0 and never falls, which the
  // binary search in `At` needs.
  std::vector<Vec3> corners;
  std::vector<float> run;

  // Needs at least one point. Three points give 21 corners: the first, then ten for each of the
  // two stretches.
  explicit PathLine(const std::vector<Vec3>& points) {
    corners.push_back(points.front());
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      // The first and last stretch lack a neighbour on one side, so the end point itself stands in
      // for it.
      const Vec3& before = points[i == 0 ? 0 : i - 1];
      const Vec3& after = points[std::min(i + 2, points.size() - 1)];
      for (int piece = 1; piece <= kPathPieces; ++piece) {
        corners.push_back(
            CatmullRom(before, points[i], points[i + 1], after, static_cast<float>(piece) / kPathPieces));
      }
    }
    run.push_back(0);
    for (size_t i = 1; i < corners.size(); ++i)
      run.push_back(run.back() + glm::distance(corners[i - 1], corners[i]));
  }

  Vec3 At(float share) const {
    const float distance = std::clamp(share, 0.0f, 1.0f) * run.back();
    // Finds the first corner beyond the distance. With runs of 0, 2 and 6, half the way is 3,
    // which falls in the piece from 2 to 6, a quarter along it. The first run is 0 and so never
    // beyond, which keeps `index - 1` valid.
    const auto after = std::ranges::upper_bound(run, distance);
    // Nothing lies beyond the full length, nor beyond the only corner of a path with a single
    // point.
    if (after == run.end()) return corners.back();
    const auto index = static_cast<size_t>(after - run.begin());
    const float piece = run[index] - run[index - 1];
    return glm::mix(corners[index - 1], corners[index],
                    piece > 0 ? (distance - run[index - 1]) / piece : 1.0f);
  }
};

}  // namespace

Tween Tween::LocalPath(Tracked& owner, ObjectArg target, std::vector<Vec3> waypoints, float seconds) {
  if (!target) return {};
  auto apply = [&object = *target, waypoints = std::move(waypoints),
                line = std::optional<PathLine>()](float progress) mutable {
    // Built at the first write, since the curve begins at the position found then. Later passes
    // follow the same line.
    if (!line) {
      std::vector<Vec3> points = {object.localPosition()};
      points.insert(points.end(), waypoints.begin(), waypoints.end());
      line.emplace(points);
    }
    The<Slides>().Note(object);
    object.SetLocalPosition(line->At(progress));
  };
  // `At` clamps its share, so an ease that overshoots waits at an end of the path instead of
  // leaving it.
  return Value(owner, 0.0f, 1.0f, seconds, std::move(apply)).Target(target);
}

Tween Tween::Move(Tracked& owner, ObjectArg target, Vec3 to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kPosition, Vec4(to, 0)});
}

// The number fills every part of the vector, but the axis index lets only x through. The other
// single-axis tweens work the same way.
Tween Tween::MoveX(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kPosition, Vec4(to), 0});
}

Tween Tween::MoveY(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kPosition, Vec4(to), 1});
}

Tween Tween::LocalMove(Tracked& owner, ObjectArg target, Vec3 to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kLocalPosition, Vec4(to, 0)});
}

Tween Tween::LocalMoveX(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kLocalPosition, Vec4(to), 0});
}

Tween Tween::LocalMoveY(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kLocalPosition, Vec4(to), 1});
}

Tween Tween::LocalMoveZ(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kLocalPosition, Vec4(to), 2});
}

Tween Tween::Scale(Tracked& owner, ObjectArg target, Vec3 to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kScale, Vec4(to, 0)});
}

Tween Tween::Scale(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Scale(owner, target, Vec3(to), seconds);
}

Tween Tween::ScaleX(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kScale, Vec4(to), 0});
}

Tween Tween::ScaleY(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kScale, Vec4(to), 1});
}

// Only the two rotations pass a mode on; `kAllAxes` is spelled out just to reach that field.
Tween Tween::Rotate(Tracked& owner, ObjectArg target, Vec3 degrees, float seconds, RotateMode mode) {
  return Animate(owner, target, seconds, {Channel::kRotation, Vec4(degrees, 0), kAllAxes, mode});
}

Tween Tween::LocalRotate(Tracked& owner, ObjectArg target, Vec3 degrees, float seconds, RotateMode mode) {
  return Animate(owner, target, seconds, {Channel::kLocalRotation, Vec4(degrees, 0), kAllAxes, mode});
}

Tween Tween::Fade(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kAlpha, Vec4(to)});
}

Tween Tween::Tint(Tracked& owner, ObjectArg target, Color to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kColor, ToVec4(to)});
}

Tween Tween::Fill(Tracked& owner, ObjectArg target, float to, float seconds) {
  return Animate(owner, target, seconds, {Channel::kFill, Vec4(to)});
}

// The offsets are drawn now, while the origin is read when the tween first writes. A looping shake
// therefore repeats the same swings.
Tween Tween::ShakePosition(Tracked& owner, ObjectArg target, Shake shake, float seconds) {
  return Swing(owner, target, Channel::kLocalPosition, ShakeOffsets(shake, seconds), seconds);
}

Tween Tween::ShakeRotation(Tracked& owner, ObjectArg target, Shake shake, float seconds) {
  return Swing(owner, target, Channel::kLocalRotation, ShakeOffsets(shake, seconds), seconds);
}

// Offsets are added to the scale, not multiplied: a strength of 0.2 on a scale of 1 stays between
// 0.8 and 1.2.
Tween Tween::ShakeScale(Tracked& owner, ObjectArg target, Shake shake, float seconds) {
  return Swing(owner, target, Channel::kScale, ShakeOffsets(shake, seconds), seconds);
}

Tween Tween::PunchScale(Tracked& owner, ObjectArg target, Vec3 by, float seconds, int vibrato,
                        float elasticity) {
  const int count = SwingCount(vibrato, seconds);
  std::vector<Vec3> offsets;
  // One offset fewer than `count`, since the way back to zero is a stretch too. A count of 5 gives
  // `by` times 1, -0.8, 0.6 and -0.4, the negative ones also times `elasticity`; at an elasticity
  // of 0 it returns to the start without passing it.
  for (int swing = 0; swing + 1 < count; ++swing) {
    const float left = 1 - static_cast<float>(swing) / static_cast<float>(count);
    offsets.push_back(by * (swing % 2 == 0 ? left : -left * elasticity));
  }
  return Swing(owner, target, Channel::kScale, std::move(offsets), seconds);
}

// All three kinds travel as a `Vec4` through `Between`, and are turned back just before `apply`.
Tween Tween::Value(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return Between(owner, Vec4(from), Vec4(to), seconds,
                 [apply = std::move(apply)](Vec4 value) { apply(value.x); });
}

Tween Tween::Value(Tracked& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
  return Between(owner, Vec4(from, 0), Vec4(to, 0), seconds,
                 [apply = std::move(apply)](Vec4 value) { apply(Vec3(value)); });
}

Tween Tween::Value(Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
  return Between(owner, ToVec4(from), ToVec4(to), seconds,
                 [apply = std::move(apply)](Vec4 value) { apply(ToColor(value)); });
}

}  // namespace hall
