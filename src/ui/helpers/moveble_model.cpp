/*
 * Moves its object towards a target by a fixed share of the remaining way in each update, in a
 * straight line or swinging around the origin. Begin sets the target and the kind of move
 * together, and OnUpdate works on them until the object is close enough, then sets the kind to
 * None. Since the share is per update and not per second, the frame rate decides how long a glide
 * takes.
 */
#include "ui/helpers/moveble_model.h"

#include <cmath>

#include "core/base/offer.h"

namespace hall {
namespace {

constexpr float kArrivalDistance = 0.1f;
// Of a way of 10, 7 is left after one update and 4.9 after two; after 13 it is below
// kArrivalDistance.
constexpr float kStraightShare = 0.3f;
constexpr float kCircleShare = 0.2f;
constexpr float kTiny = 1e-4f;

// Turns the direction from the origin, and changes the length, each by the share.
Vec3 SphericalLerp(Vec3 from, Vec3 to, float share) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  // A point at the origin has no direction, and dividing by its length would fail.
  if (fromLength < kTiny || toLength < kTiny) return Lerp(from, to, share);
  const Vec3 start = from / fromLength, end = to / toLength;
  const float sine = glm::length(glm::cross(start, end));
  // Directions that are parallel or opposite define no plane to turn in, so the way is straight.
  if (sine < kTiny) return Lerp(from, to, share);
  const float angle = std::atan2(sine, glm::dot(start, end));
  // For directions at a right angle and a share of 0.2, the result lies 18 degrees from the start;
  // lengths of 10 and 20 give 12. The sum is not of length 1 yet, hence the normalize below.
  const Vec3 direction = start * std::sin(angle * (1 - share)) + end * std::sin(angle * share);
  return glm::normalize(direction) * std::lerp(fromLength, toLength, share);
}

}  // namespace

void MovebleModel::Begin(Vec3 place, MoveType type) {
  // Four cards at a distance of 15 put the target 60 to the left of the place. The cards are
  // counted now, so one added during the glide doesn't shift the target.
  targetPos_ = place - Vec3(GetChildCounts() * distance, 0, 0);
  movingtype = type;
}

void MovebleModel::MoveStraight() {
  const Vec3 startPos = object().localPosition();
  Begin({resetPos.x, startPos.y, startPos.z}, MoveType::Move_Staright);
  Log::Info("MoveStraight,cardcount:{},targetpos.x={}", GetChildCounts(), targetPos_.x);
}

void MovebleModel::ResetModel() {
  // Stops a running glide, which would otherwise pull the object away again at the next update.
  movingtype = MoveType::None;
  object().SetLocalPosition(resetPos);
}

void MovebleModel::OnUpdate() {
  if (movingtype == MoveType::None) return;
  const Vec3 position = object().position();
  if (glm::distance(position, targetPos_) <= kArrivalDistance) {
    // Sets the exact place, since moving by shares only comes ever closer to it.
    object().SetPosition(targetPos_);
    movingtype = MoveType::None;
  } else if (movingtype == MoveType::Move_Staright) {
    object().SetPosition(Lerp(position, targetPos_, kStraightShare));
  } else {
    object().SetPosition(SphericalLerp(position, targetPos_, kCircleShare));
  }
}

void MovebleModel::Describe(Type<MovebleModel>& type) {
  using Self = MovebleModel;
  type.FIELD(Self, operatePos).FIELD(Self, backPos).FIELD(Self, resetPos).FIELD(Self, movingtype);
  type.FIELD(Self, distance).METHOD(Self, MoveToFront).METHOD(Self, MoveToBack).METHOD(Self, MoveStraight);
  type.METHOD(Self, MoveCircle).METHOD(Self, ResetModel).METHOD(Self, GetChildCounts);
  // Scripts may call this, but it changes nothing; the target is worked out in Begin.
  type.Method("CacuTargetpos", [](Self&) {});
}

}  // namespace hall
