/*
 * Builds the paths that fish swim and carries one fish along its path from spawn to death. The
 * fish copies its place and heading out of its action, so that hit tests need not read the action,
 * and it notes again whether it can be hit when the action or its play speed is set here. The
 * status goes from MOVE through DEAD, if there are death seconds, to DESTROY; the sea asks
 * `IsFinished` before each `UpdateFish`.
 */
#include "games/fishing/common/sea/fish.h"

#include <cmath>

#include "engine/base/packed_heap.h"
#include "games/fishing/common/actions/effects.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

// Outside the sea, so `isInScreen` is false while a fish waits there.
constexpr Vec2 kWaitingPlace{-500, -500};

std::shared_ptr<CFActionInterval> Then(CFActionSequence::Part first, CFActionSequence::Part second) {
  return std::make_shared<CFActionSequence>(std::vector{std::move(first), std::move(second)});
}

// Needs at least two points. Three or four make one curve; with any other count the fish swims
// straight from the first point to the second and the rest are ignored.
FishPath Swim(std::span<const Vec2> p, float speed) {
  switch (p.size()) {
    case 3: return {std::make_shared<CFActionFishMoveBezier>(speed, p[0], p[1], p[2]), p[0].x < p[2].x};
    case 4: return {std::make_shared<CFActionFishMoveBezier>(speed, p[0], p[1], p[2], p[3]), p[0].x < p[3].x};
    default: return {std::make_shared<CFActionFishMoveLinear>(speed, p[0], p[1]), p[0].x < p[1].x};
  }
}

}  // namespace

FishPath CreateAction(int kind, float delay, std::span<const Vec2> points, float fishSpeed) {
  // The negated comparison also turns away a speed that is not a number.
  if (points.size() < (kind == FishKind::kBoss ? 4 : 2) || !(fishSpeed > 0)) return {};
  if (kind == FishKind::kBoss) {
    const FishPath there = Swim(points.first(4), fishSpeed);
    const FishPath back = Swim(std::array{points[3], points[2], points[1], points[0]}, fishSpeed);
    return {Then(there.action, back.action), there.leftToRight};
  }
  FishPath path = Swim(points, fishSpeed);
  if (delay > 0) {
    const auto wait = std::make_shared<CFActionDelay>(delay);
    wait->position = kWaitingPlace;
    path.action = Then(wait, path.action);
  }
  return path;
}

SeaFish::SeaFish(int64_t gid, int tag, const rows::FishRow& row, FishPath path)
    : tag_(tag),
      boundRadius_(BoundRadius(row)),
      boundCount_(row.iboundcount()),
      leftToRight_(path.leftToRight),
      gid_(gid),
      row_(row) {
  SetAction(std::move(path.action));
}

void* SeaFish::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void SeaFish::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

int SeaFish::kind() const { return row_.ikind(); }

bool SeaFish::isInScreen() const {
  return action_ && position_.x > 0 && position_.x < kSeaSize.x && position_.y > 0 &&
         position_.y < kSeaSize.y;
}

void SeaFish::SetAction(std::shared_ptr<CFActionInterval> action) {
  action_ = std::move(action);
  NoteSpeed();
  if (action_) FollowAction();
}

void SeaFish::SetPlaySpeed(float speed) {
  if (!action_) return;
  action_->playSpeed = speed;
  NoteSpeed();
}

void SeaFish::FollowAction() {
  position_ = action_->position;
  heading_ = action_->angle;
}

bool SeaFish::UpdateFish(float dt) {
  // Death time runs only while DEAD: with 0.05 s left, a step of 0.03 leaves 0.02 and the next
  // ends it.
  if (status_ == CFFishStatus::DEAD && (deathSeconds -= dt) <= 0) status_ = CFFishStatus::DESTROY;
  // A centre swims on after its death, for the sake of those that circle it.
  const bool centre = tag_ == FishTag::kCentre;
  const bool drawn = drawn_ && status_ == CFFishStatus::DEAD;
  if (!action_ || !(centre || drawn || IsMoving())) return false;
  if (!pause) action_->Step(dt);
  FollowAction();
  // A fish drawn in death goes by its death seconds, and a held one stays until it is caught, so
  // for neither does a finished pull count as a path's end.
  if (drawn || held_ || !action_->IsDone()) return false;
  status_ = CFFishStatus::DESTROY;
  if (!centre) StopAction();
  return !centre;
}

bool SeaFish::IsFinished() const {
  if (held_) return false;
  return !action_ || action_->IsDone() || (tag_ != FishTag::kCentre && status_ == CFFishStatus::DESTROY);
}

bool SeaFish::CanBeHit() const { return IsMoving() && !held_ && action_ && atHittingSpeed_; }

// The circles touch, so their centres lie two radii apart, symmetric about the position. Three
// circles of radius 20 have centres at 40, 0 and -40 along the heading; a bullet of radius 10
// reaches 30, so whatever is farther than 70 from the position is turned away before any sine is
// taken.
bool SeaFish::CollisionTest(Vec2 point, float radius, bool boundAlone) const {
  const float dx = point.x - position_.x, dy = point.y - position_.y;
  const float reach = boundAlone ? radius : boundRadius_ + radius;
  const float halfChain = static_cast<float>(boundCount_ - 1) * boundRadius_;
  if (dx * dx + dy * dy > (halfChain + reach) * (halfChain + reach)) return false;
  if (!CanBeHit()) return false;
  const float cos = std::cos(heading_), sin = std::sin(heading_);
  for (int circle = 0; circle < boundCount_; ++circle) {
    const float along = halfChain - 2 * static_cast<float>(circle) * boundRadius_;
    if (std::hypot(dx - along * cos, dy - along * sin) <= reach) return true;
  }
  return false;
}

void SeaFish::OnDead() {
  alive_ = false;
  // `IsFinished` answers false for a held fish, so the hold must end here or the fish would never
  // be retired.
  held_ = false;
  status_ = deathSeconds > 0 ? CFFishStatus::DEAD : CFFishStatus::DESTROY;
}

void SeaFish::DrawTo(Vec2 point) {
  // Call it after `OnDead`, which decides whether there is a death to play. Without an action the
  // fish counts as finished.
  if (status_ != CFFishStatus::DEAD) return StopAction();
  const auto pull = std::make_shared<CFActionMoveTo>(deathSeconds, position_, point);
  pull->angle = heading_;
  action_ = pull;
  NoteSpeed();
  drawn_ = true;
}

}  // namespace hall

namespace hall {

void SeaFish::Hold(std::optional<Vec2> gatherAt, float seconds) {
  if (!alive_ || !action_) return;
  held_ = true;
  // A play speed of 0 still passes `NoteSpeed`, so it is `held_` that keeps bullets off.
  if (!gatherAt) return SetPlaySpeed(0);
  const auto pull = std::make_shared<CFActionMoveTo>(seconds, position_, *gatherAt);
  pull->angle = heading_;
  pull->Start();
  action_ = pull;
  NoteSpeed();
}

}  // namespace hall
