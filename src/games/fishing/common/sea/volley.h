// The bullets in flight over a `Sea`. They fly, bounce, follow a locked fish and explode on what they touch;
// whether that is caught is the server's decision. Like the sea, it knows no scene.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "games/fishing/common/sea/sea.h"
#include "games/fishing/common/sea/sea_grid.h"

namespace hall {

enum class CFBulletStatus {
  MOVE,
  EXPLODE,
  DESTROY,
  Ready,
  CONTINEMOVE,  // It has touched its locked fish and flies on towards it.
};

struct Shot {
  int64_t gid = 0;
  int weaponID = 0;
  int ownerID = 0;
  Vec2 start{0};
  float angle = 0;
  float speed = 1;
  float boundRadius = 0;
  int64_t lockFishGID = kNoFish;
};

class SeaBullet : public Traveller {
 public:
  explicit SeaBullet(const Shot& shot) : lockFishGID_(shot.lockFishGID), shot_(shot) {}

  // A volley's update goes through all of its bullets: each begins a line of the objects' heap, and what a
  // step reads of it lies in its first two lines (`SteppedBytes`).
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

  const Shot& shot() const { return shot_; }
  CFBulletStatus status() const { return status_; }
  int64_t lockFishGID() const { return lockFishGID_; }
  Vec2 position() const { return position_; }
  float heading() const { return heading_; }
  // The fish that it hit last, while that is in the sea.
  SeaFish* fireFish() const { return fireFish_; }
  bool IsFlying() const { return status_ == CFBulletStatus::MOVE || status_ == CFBulletStatus::CONTINEMOVE; }
  // Seconds since it was fired.
  float age() const { return age_; }

  // From now on it flies straight and may hit any fish.
  void CancelLockFish();

 private:
  friend class Volley;

  void Launch(const SeaFish* locked);
  void Advance(float dt);
  bool HasReachedItsFish() const;
  // Takes where its flight has brought it.
  void Note() {
    position_ = action_->position;
    heading_ = action_->angle;
  }
  // From its start to the last of the shot that a step reads, its radius.
  size_t SteppedBytes() const {
    return static_cast<size_t>(reinterpret_cast<const char*>(&shot_.boundRadius + 1) -
                               reinterpret_cast<const char*>(this));
  }

  // Where its flight has brought it, in its first line beside its state, so that what shows it and what
  // tests it against the fish need not go on to the flight. What a step reads comes before the shot, whose
  // owner and radius it reads too; the fish that it hit comes last, read only by one that flies on to it.
  Vec2 position_{0};
  float heading_ = 0;
  CFBulletStatus status_ = CFBulletStatus::MOVE;
  float age_ = 0;
  // The first part of an aimed flight, which the flight reaches through another: only to ask for its memory
  // ahead, while the bullet flies at its locked fish.
  const CFActionInterval* aimedFlight_ = nullptr;
  // The flight that an arrival put aside in the middle of its own step, until the step is over.
  std::shared_ptr<CFActionInterval> replaced_;
  int64_t lockFishGID_;
  Shot shot_;
  Ref<SeaFish> fireFish_;
};

class Volley {
 public:
  // What a locked bullet does when it touches its fish.
  enum class LockedHit { Explode, FlyOn };
  // How near a locked bullet must come to its fish: as near as any other, or with its own radius alone to the
  // centre of one of the fish's circles.
  enum class LockedReach { AsAnyBullet, BoundAlone };

  Volley(const Sea& sea, LockedHit lockedHit, LockedReach lockedReach = LockedReach::AsAnyBullet)
      : sea_(sea), lockedHit_(lockedHit), lockedReach_(lockedReach) {}

  // The bullet starts `lateness` seconds along its flight.
  SeaBullet& Fire(const Shot& shot, float lateness);
  // After the fish have moved.
  void Update(float dt);
  // Every fish that the bullet touches, or its locked one alone, takes the hit. Gives the last of them.
  SeaFish* FishCatchTest(SeaBullet& bullet) { return Touch(bullet, nullptr); }
  // Does nothing to one that has exploded already.
  void Explode(SeaBullet& bullet);
  void DeleteAllBullets();

  const std::vector<std::unique_ptr<SeaBullet>>& bullets() const { return bullets_; }
  SeaBullet* GetBullet(int64_t gid) const;
  // That player's bullets, until they are retired. One that has bounced about for 20 s has found nothing
  // and no longer counts, so that it keeps nobody from firing or leaving.
  int CountOf(int playerID) const;

  // Listeners must neither add nor retire bullets or fish.
  Event<SeaBullet&, SeaFish&> hit;
  Event<SeaBullet&> exploded, retired;

 private:
  void Step(SeaBullet& bullet, float dt);
  // As `FishCatchTest`, looking only at the fish that the grid gives, when there is one.
  SeaFish* Touch(SeaBullet& bullet, const SeaGrid* grid);

  // The widest of the bullets' radii, and none below nothing.
  float Widest() const { return radii_.empty() ? 0 : radii_.rbegin()->first; }
  void Count(const Shot& shot, int more);
  // Counts one more bullet of that player in `tally`.
  static void Tally(std::vector<std::pair<int, int>>& tally, int playerID);

  const Sea& sea_;
  LockedHit lockedHit_;
  LockedReach lockedReach_;
  // Laid at each update, for that update's tests.
  SeaGrid grid_;
  std::vector<std::unique_ptr<SeaBullet>> bullets_;
  // How many bullets in flight have each radius above nothing: there are few weapons, so the grid finds the
  // widest without a sweep over the bullets.
  std::map<float, int> radii_;
  // The bullets that count for each player, by the player's id: as the last update's sweep found them, and
  // those fired since. The seats ask in every frame, and a sweep of their own would read every bullet again.
  std::vector<std::pair<int, int>> counted_;
  std::vector<std::pair<int, int>> counting_;  // the sweep's, until it is over
};

}  // namespace hall
