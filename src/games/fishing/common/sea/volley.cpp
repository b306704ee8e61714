#include "games/fishing/common/sea/volley.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/packed_heap.h"
#include "engine/base/prefetch.h"

namespace hall {
namespace {

// How near a bullet that flies on must come to its fish.
constexpr float kBurstDistance = 200;
constexpr Rect kPlane{0, 0, kSeaSize.x, kSeaSize.y};
constexpr float kLongestCountedFlight = 20;
// What a step reads of a flight: its place, its heading and its times.
constexpr size_t kFlightBytes = 2 * 64;

// Where the fish will be when the bullet has come as far as it is now; else where it is; unless out of sight.
std::optional<Vec2> AimPoint(const Shot& shot, const SeaFish& fish) {
  if (!fish.getAction()) return std::nullopt;
  const Vec2 ahead = fish.getAction()->FishMoveTo(TravelTime(shot.start, fish.position(), shot.speed));
  // A path that cannot predict answers zero.
  if (kPlane.Contains(ahead) && ahead != Vec2(0)) return ahead;
  return kPlane.Contains(fish.position()) ? std::optional(fish.position()) : std::nullopt;
}

}  // namespace

void* SeaBullet::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void SeaBullet::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

void SeaBullet::Launch(const SeaFish* locked) {
  if (const auto aim = locked ? AimPoint(shot_, *locked) : std::nullopt) {
    const float heading = std::atan2(aim->y - shot_.start.y, aim->x - shot_.start.x);
    const auto flight = std::make_shared<CFActionBulletMoveTo>(shot_.start, *aim, heading, shot_.speed);
    const auto arrival = std::make_shared<CFActionFunc>([this] { CancelLockFish(); });
    arrival->position = locked->position();
    arrival->angle = heading;
    action_ = std::make_shared<CFActionSequence>(std::vector<CFActionSequence::Part>{flight, arrival});
    aimedFlight_ = flight.get();
  } else {
    if (locked) lockFishGID_ = kNoFish;
    action_ = std::make_shared<CFActionBulletMove>(shot_.start, shot_.angle, shot_.speed);
  }
  action_->Start();
  Note();
}

void SeaBullet::Advance(float dt) {
  // The end of an aimed flight replaces the action from inside its own step, and keeps it until then.
  action_->Step(dt);
  replaced_ = nullptr;
  age_ += dt;
  Note();
}

void SeaBullet::CancelLockFish() {
  if (status_ != CFBulletStatus::MOVE) return;
  lockFishGID_ = kNoFish;
  aimedFlight_ = nullptr;
  // From where the flight stands, which an arrival reads in the middle of its step.
  replaced_ = std::exchange(
      action_, std::make_shared<CFActionBulletMove>(action_->position, action_->angle, shot_.speed));
  Note();
}

bool SeaBullet::HasReachedItsFish() const {
  return !fireFish_ || action_->IsDone() || glm::distance(position(), fireFish_->position()) < kBurstDistance;
}

SeaBullet& Volley::Fire(const Shot& shot, float lateness) {
  SeaBullet& bullet = *bullets_.emplace_back(std::make_unique<SeaBullet>(shot));
  Count(shot, 1);
  bullet.Launch(shot.lockFishGID == kNoFish ? nullptr : sea_.GetFish(shot.lockFishGID));
  bullet.Advance(lateness);
  if (bullet.age_ < kLongestCountedFlight) Tally(counted_, shot.ownerID);
  return bullet;
}

void Volley::Update(float dt) {
  // The bullets lie apart from one another, and each flight apart from its bullet: the bullets are asked for
  // twice as far ahead as their flights, and the fish that one flies on to as far as its flight.
  const size_t count = bullets_.size();
  grid_.Lay(sea_.fishes(), Widest());
  counting_.clear();
  for (size_t i = 0; i < count; ++i) {
    if (i + 2 * kPrefetchDistance < count) {
      const SeaBullet* later = bullets_[i + 2 * kPrefetchDistance].get();
      Prefetch(later, later->SteppedBytes());
    }
    if (i + kPrefetchDistance < count) {
      const SeaBullet& later = *bullets_[i + kPrefetchDistance];
      Prefetch(later.action_.get(), kFlightBytes);
      Prefetch(later.aimedFlight_, kFlightBytes);
      if (later.status_ == CFBulletStatus::CONTINEMOVE) Prefetch(&later.fireFish_);
    }
    std::unique_ptr<SeaBullet>& bullet = bullets_[i];
    if (bullet->status_ == CFBulletStatus::DESTROY) {
      Count(bullet->shot_, -1);
      retired.Emit(*bullet);
      bullet = nullptr;
    } else {
      Step(*bullet, dt);
      if (bullet->age_ < kLongestCountedFlight) Tally(counting_, bullet->shot_.ownerID);
    }
  }
  // As one fired meanwhile counts.
  for (size_t i = count; i < bullets_.size(); ++i) {
    if (bullets_[i]->age_ < kLongestCountedFlight) Tally(counting_, bullets_[i]->shot_.ownerID);
  }
  std::erase(bullets_, nullptr);
  std::swap(counted_, counting_);
}

void Volley::Tally(std::vector<std::pair<int, int>>& tally, int playerID) {
  const auto counted = std::ranges::find(tally, playerID, &std::pair<int, int>::first);
  if (counted == tally.end()) {
    tally.emplace_back(playerID, 1);
  } else {
    ++counted->second;
  }
}

void Volley::Step(SeaBullet& bullet, float dt) {
  if (!bullet.IsFlying()) {
    bullet.status_ = CFBulletStatus::DESTROY;
    return;
  }
  bullet.Advance(dt);
  if (bullet.status_ == CFBulletStatus::CONTINEMOVE) {
    if (bullet.HasReachedItsFish()) Explode(bullet);
  } else if (Touch(bullet, &grid_)) {
    if (bullet.lockFishGID_ != kNoFish && lockedHit_ == LockedHit::FlyOn) {
      bullet.status_ = CFBulletStatus::CONTINEMOVE;
    } else {
      Explode(bullet);
    }
  }
}

SeaFish* Volley::Touch(SeaBullet& bullet, const SeaGrid* grid) {
  const Vec2 point = bullet.position();
  const float radius = bullet.shot_.boundRadius;
  if (bullet.lockFishGID_ != kNoFish) {
    SeaFish* fish = sea_.GetFish(bullet.lockFishGID_);
    if (!fish) {
      // One that flies on towards its fish keeps its lock, and hits nothing else.
      bullet.CancelLockFish();
      if (bullet.lockFishGID_ != kNoFish) return nullptr;
    } else {
      if (!fish->CollisionTest(point, radius, lockedReach_ == LockedReach::BoundAlone)) return nullptr;
      bullet.fireFish_ = fish;
      hit.Emit(bullet, *fish);
      return fish;
    }
  }
  SeaFish* last = nullptr;
  const auto test = [&](SeaFish& fish) {
    if (!fish.CollisionTest(point, radius)) return;
    bullet.fireFish_ = last = &fish;
    hit.Emit(bullet, fish);
  };
  if (grid) {
    for (SeaFish* fish : grid->Near(point)) test(*fish);
  } else {
    for (const auto& fish : sea_.fishes()) test(*fish);
  }
  return last;
}

void Volley::Explode(SeaBullet& bullet) {
  if (!bullet.IsFlying()) return;
  bullet.status_ = CFBulletStatus::EXPLODE;
  exploded.Emit(bullet);
}

void Volley::DeleteAllBullets() {
  for (const auto& bullet : bullets_) retired.Emit(*bullet);
  bullets_.clear();
  radii_.clear();
  counted_.clear();
}

// What is not above nothing (or not a number) never widens the grid.
void Volley::Count(const Shot& shot, int more) {
  if (!(shot.boundRadius > 0)) return;
  const auto counted = radii_.try_emplace(shot.boundRadius, 0).first;
  if ((counted->second += more) <= 0) radii_.erase(counted);
}

SeaBullet* Volley::GetBullet(int64_t gid) const {
  const auto found =
      std::ranges::find_if(bullets_, [gid](const auto& bullet) { return bullet->shot_.gid == gid; });
  return found == bullets_.end() ? nullptr : found->get();
}

int Volley::CountOf(int playerID) const {
  const auto counted = std::ranges::find(counted_, playerID, &std::pair<int, int>::first);
  return counted == counted_.end() ? 0 : counted->second;
}

}  // namespace hall
