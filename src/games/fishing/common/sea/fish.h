// One fish of the simulation, from its spawn record to its retirement; `Sea` owns it. It is never used for
// another fish, so whatever holds a `Ref` to it, or counts down in it, ends with it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/base/prefetch.h"
#include "games/fishing/common/actions/paths.h"
#include "resources/tables/rows.h"

namespace hall {

// Stands where a fish's id is expected and no fish is meant.
inline constexpr int64_t kNoFish = -1;

// A fish row's `iKind`.
namespace FishKind {
inline constexpr int kSmall = 1, kBig = 2, kSpecial = 3, kBoss = 4;
}

// A spawn record's `tag`. The four buffs are also the tags of the catches that they cause.
namespace FishTag {
inline constexpr int kWhirlpool = 1, kTimedBuff = 2, kLightning = 3, kBomb = 4;
inline constexpr int kCentre = 997, kCircling = 998;
}  // namespace FishTag

// The play speeds by which the server announces its events.
namespace SeaSpeed {
inline constexpr float kBoss = 12, kTide = 10, kEventOver = -1;
}

enum class CFFishStatus : uint8_t { MOVE, DEAD, DESTROY };

struct FishPath {
  std::shared_ptr<CFActionInterval> action;
  bool leftToRight = true;
};

// A boss swims its four points there and back. Without enough points there is no action.
FishPath CreateAction(int kind, float delay, std::span<const Vec2> points, float fishSpeed);

class SeaFish : public Traveller {
 public:
  // The row must outlive the fish.
  SeaFish(int64_t gid, int tag, const rows::FishRow& row, FishPath path);

  // A sea's frame goes through all of its fish, often more than the caches hold beside the rest of the
  // frame: each fish begins a line of the objects' heap, and what the frame reads of it lies in that line.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  int64_t gid() const { return gid_; }
  int getTag() const { return tag_; }
  const rows::FishRow& data() const { return row_; }
  int kind() const;
  CFFishStatus status() const { return status_; }
  bool isAlive() const { return alive_; }
  bool IsMoving() const { return status_ == CFFishStatus::MOVE; }
  bool HasBuff() const { return tag_ >= FishTag::kWhirlpool && tag_ <= FishTag::kBomb; }
  bool leftToRight() const { return leftToRight_; }
  bool isInScreen() const;
  // These keep their last values when the action is dropped.
  Vec2 position() const { return position_; }
  float heading() const { return heading_; }

  // For a walk over many fish, which asks for each fish some turns ahead: what a step reads of its action,
  // as much as a sequence holds.
  void PrefetchAction() const { Prefetch(action_.get(), sizeof(CFActionSequence)); }

  void SetAction(std::shared_ptr<CFActionInterval> action);
  void StopAction() { action_ = nullptr; }
  // Its action's; whatever hurries or slows a fish sets it here, so that the fish knows whether it can be
  // hit without reading its action.
  void SetPlaySpeed(float speed);
  // True in the step in which its path ends.
  bool UpdateFish(float dt);
  // Whether the sea has no more use for it.
  bool IsFinished() const;
  // The fish is a chain of circles along its heading; a bullet of that radius touches one when its centre
  // comes within the circle's radius and its own, or with `boundAlone` within its own radius of the circle's
  // centre.
  bool CollisionTest(Vec2 point, float radius, bool boundAlone = false) const;
  // One that is dying, held or hurried cannot be hit.
  bool CanBeHit() const;
  // How far its farthest circle's edge lies from its position.
  float Reach() const {
    return static_cast<float>(std::max(boundCount_, 1) - 1) * boundRadius_ + boundRadius_;
  }
  void OnDead();
  // Over its death it is drawn to that point, heading as it was; one without a death to play goes at once.
  void DrawTo(Vec2 point);
  // A buff has taken it: it stops where it is, or is drawn to `gatherAt` over those seconds, and takes no
  // more hits until it is caught.
  void Hold(std::optional<Vec2> gatherAt, float seconds);
  bool held() const { return held_; }

  // How long it stays after its death.
  float deathSeconds = 0;
  bool pause = false;

 private:
  void FollowAction();
  // Takes whether its action's play speed lets it be hit.
  void NoteSpeed() { atHittingSpeed_ = action_ && action_->playSpeed <= 1 && action_->playSpeed >= 0; }

  // After the action that its base holds, what each frame reads: stepping it, laying the sea's grid and
  // showing it. The rest lies in the next line.
  CFFishStatus status_ = CFFishStatus::MOVE;
  bool held_ = false;
  bool drawn_ = false;
  // Whether its action's play speed lets it be hit: the sea's grid asks that of every fish in every frame.
  bool atHittingSpeed_ = false;
  int tag_;
  Vec2 position_{0};
  float heading_ = 0;
  float boundRadius_;
  int boundCount_;
  bool alive_ = true;
  bool leftToRight_;
  int64_t gid_;
  const rows::FishRow& row_;
};

}  // namespace hall
