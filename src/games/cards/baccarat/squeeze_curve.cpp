/*
 * Peels a card's mesh around a roll and keeps the state that drives it. Three vertex sets carry
 * the work: the mesh as built, that mesh after its finished quarter turns, and the bent result,
 * computed afresh from the second so that bends do not add up. A touch sets the anchor, a drag
 * sets the pull, and a pull of 360 or more opens the card; Step must then be called with the
 * frame's time to run the flip or a turn. The squeezer's own moves send an event and go on into
 * their Res twins, which relayed moves call directly.
 */
#include "games/cards/baccarat/squeeze_curve.h"

#include <algorithm>
#include <cmath>

namespace hall::baccarat {
namespace {

// The bend works with these two-place values of pi and its half, not the exact ones.
constexpr float kPi = 3.14f, kHalfPi = 1.57f;
// While the card is lifted by less than this share of its height, a sideways move back is not a bend.
constexpr double kLowLift = 0.03;

}  // namespace

CardFrame FrameOf(std::span<const Vec3> vertices) {
  Vec2 low(99999), high(-99999);
  for (const Vec3& vertex : vertices) {
    low = glm::min(low, Vec2(vertex));
    high = glm::max(high, Vec2(vertex));
  }
  return {.origin = low, .size = high - low};
}

Vec2 TurnAbout(Vec2 point, Vec2 center, float radians) {
  const Vec2 d = point - center;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return center + Vec2(d.x * cos - d.y * sin, d.y * cos + d.x * sin);
}

// The pull is turned to point along +y about the card's middle; there everything below the fold line lies
// on the roll, or, past half its round, over it and flat, upside down; then it is turned back.
void BendCard(std::span<const Vec3> flat, const CardFrame& frame, Vec2 pull, float radius, Vec3 offset,
              std::span<Vec3> out) {
  const float length = std::sqrt(pull.x * pull.x + pull.y * pull.y);
  const float half = radius * kPi;
  // This angle brings the pull onto +y as long as pull.y is not negative: (100, 100) is turned by
  // 45 degrees. A level pull would divide by zero, so it takes a quarter turn, whose sign follows
  // the side.
  float angle = pull.y != 0 ? std::atan(pull.x / pull.y) : kHalfPi;
  const Vec2 middle = frame.Middle();
  Vec2 corner(frame.origin.x, frame.origin.y);
  if (pull.x < 0) {
    corner.x = frame.origin.x + frame.size.x;
    if (pull.y == 0) angle = -kHalfPi;
  }
  const Vec2 start = TurnAbout(corner, middle, angle);
  // Past half the roll's round just half of the excess is added, so that the corner lands at the
  // pull's full length. With radius 50, half is 157: a pull of 360 puts the fold 258.5 above the
  // corner, and the corner goes to 2 * 258.5 - 157 = 360.
  const float fold = length < half ? start.y + length : start.y + length + (length - half) * -0.5f;
  const size_t count = std::min(flat.size(), out.size());
  for (size_t i = 0; i < count; ++i) {
    Vec2 point = TurnAbout(Vec2(flat[i]), middle, angle);
    float z = flat[i].z;
    if (point.y < fold) {
      const float under = fold - point.y;
      if (under >= half) {
        point.y = 2 * fold - half - point.y;
        z -= 2 * radius;
      } else {
        const float theta = under / radius;
        point.y = fold - radius * std::sin(theta);
        z -= radius - radius * std::cos(theta);
      }
    }
    const Vec2 back = TurnAbout(point, middle, -angle);
    out[i] = Vec3(back.x + offset.x, back.y + offset.y, z + offset.z);
  }
}

void TurnQuarter(std::span<Vec3> vertices) {
  for (Vec3& vertex : vertices) vertex = Vec3(-vertex.y, vertex.x, vertex.z);
}

// For a card 200 wide and a radius of 50, a pull to the right ends at 500 with a shift of -300, so
// the lifted edge comes down at 200, where the opposite edge lay. The upright case needs no sign,
// because UpdateCurveRes keeps the pull's y at zero or above.
OpenFlip OpenFlipOf(Vec2 pull, const CardFrame& frame, float radius) {
  const float width = frame.size.x, height = frame.size.y;
  OpenFlip flip;
  if (std::abs(pull.x) >= std::abs(pull.y)) {
    const float side = pull.x < 0 ? -1.0f : 1.0f;
    flip.target.x = side * 2 * (width + radius);
    flip.offset.x = -side * (width + 2 * radius);
  } else {
    flip.target.y = 2 * (height + radius);
    flip.offset.y = -(height + 2 * radius);
  }
  return flip;
}

SqueezeCurve::SqueezeCurve(std::vector<Vec3> mesh)
    : original_(std::move(mesh)), rotated_(original_), transformed_(original_), frame_(FrameOf(rotated_)) {}

void SqueezeCurve::SetTouchPoint(Vec2 point) {
  if (open_) return;
  if (events_.touched) events_.touched(point);
  SetTouchPointRes(point);
}

// A new touch goes on from the bend already there.
void SqueezeCurve::SetTouchPointRes(Vec2 point) {
  anchor_ = point;
  side_ = Side::None;
  last_ = current_;
  touched_ = true;
}

void SqueezeCurve::UpdateCurve(Vec2 point) {
  if (!touched_ || open_ || turning_) return;
  const bool opened = UpdateCurveRes(point);
  // Sent after the bend because it tells whether this drag opened the card; the opening event has
  // already gone out by then.
  if (events_.dragged) events_.dragged(point, opened);
}

bool SqueezeCurve::UpdateCurveRes(Vec2 point) {
  if (!touched_ || open_ || turning_) return false;
  Vec2 drag = point - anchor_;
  if (side_ != Side::None) {
    // When the finger crosses back over the anchor and the card is hardly lifted, below 9 for a
    // height of 300, the anchor moves to the finger: the sideways pull stays as it was and just
    // the vertical part of the drag counts.
    const bool back = (drag.x > 0 && side_ == Side::Left) || (drag.x < 0 && side_ == Side::Right);
    if (static_cast<double>(current_.y) < kLowLift * static_cast<double>(frame_.size.y) && back) {
      last_ = Vec2(current_.x, drag.y + current_.y);
      anchor_ = point;
      drag = Vec2(0);
    }
  } else if (drag.x != 0) {
    side_ = drag.x > 0 ? Side::Right : Side::Left;
  }
  current_ = Vec2(drag.x + last_.x, std::max(0.0f, drag.y + last_.y));
  bool opened = false;
  if (std::sqrt(current_.x * current_.x + current_.y * current_.y) >= kOpenLength) {
    OpenCard();
    opened = true;
  }
  Bend(current_);
  return opened;
}

void SqueezeCurve::StartRotate() {
  if (!CanRotate()) return;
  if (events_.turned) events_.turned();
  StartRotateRes();
}

// While the card turns, the bend at the anchor goes back to flat.
void SqueezeCurve::StartRotateRes() {
  turning_ = true;
  turnLeft_ = kTurnDegrees;
  flattenTime_ = 0;
  flattenRate_ = -last_ / kFlattenSeconds;
}

// The vertices take over the turn here, so objectTurn_ must drop to zero with them or the card
// would show turned twice. The frame is measured again because the quarter swaps width and height.
void SqueezeCurve::StopRotate() {
  if (!turning_) return;
  rotateCount_ = (rotateCount_ + 1) % 4;
  turnLeft_ = 0;
  turning_ = false;
  TurnQuarter(rotated_);
  frame_ = FrameOf(rotated_);
  transformed_ = rotated_;
  objectTurn_ = 0;
}

void SqueezeCurve::OpenCard() {
  if (open_) return;
  flip_ = OpenFlipOf(current_, frame_, kRadius);
  openTime_ = 0;
  opening_ = true;
  open_ = true;
  if (events_.opening) events_.opening();
}

void SqueezeCurve::ResetDelta() {
  ClearTouch();
  rotated_ = original_;
  transformed_ = rotated_;
  frame_ = FrameOf(rotated_);
  turning_ = false;
  turnLeft_ = kTurnDegrees;
  flip_ = {};
  opening_ = false;
  rotateCount_ = 0;
}

void SqueezeCurve::Step(float seconds) {
  if (opening_) {
    openTime_ = std::min(openTime_ + seconds, kOpenSeconds);
    // The square makes the flip start slowly: after 0.15 of the 0.3 seconds a quarter of the way
    // is done. The z shift makes up for the two radii BendCard takes from vertices past the roll.
    const float k = (openTime_ / kOpenSeconds) * (openTime_ / kOpenSeconds);
    offset_ = Vec3(k * flip_.offset.x, k * flip_.offset.y, k * 2 * kRadius);
    Bend(current_ + k * (flip_.target - current_));
    if (openTime_ >= kOpenSeconds) {
      opening_ = false;
      if (events_.opened) events_.opened();
    }
  }
  if (!turning_) return;
  const float step = kTurnDegrees / kTurnSeconds * seconds;
  if (step >= turnLeft_) return FinishTurn();
  objectTurn_ += step;
  turnLeft_ -= step;
  flattenTime_ += seconds;
  last_ = flattenTime_ >= kFlattenSeconds ? Vec2(0) : last_ + flattenRate_ * seconds;
  Bend(last_);
}

// The turn is baked into the vertices, the card lies flat and untouched, a quarter further round.
void SqueezeCurve::FinishTurn() {
  StopRotate();
  ClearTouch();
  Bend(Vec2(0));
}

void SqueezeCurve::ClearTouch() {
  anchor_ = Vec2(0);
  touched_ = false;
  last_ = Vec2(0);
  current_ = Vec2(0.001f, 0);
  open_ = false;
  offset_ = Vec3(0);
  openTime_ = 0;
  side_ = Side::None;
}

void SqueezeCurve::Bend(Vec2 pull) { BendCard(rotated_, frame_, pull, kRadius, offset_, transformed_); }

}  // namespace hall::baccarat
