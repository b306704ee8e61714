// Owns the scene's `Sea` and gives each of its fish a view. Views are pooled by fish id and keep their
// models; how a fish looks is the game's own affair.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/view/plane.h"

namespace hall {

// Shows one fish after another, all of one id.
class FishManager;

class FishView : public Component {
 public:
  ~FishView() override;

  // Null while it is pooled.
  SeaFish* fish() const { return fish_; }

  static void Describe(Type<FishView>& type);

 protected:
  friend class FishManager;

  // The fish that the frame shows, for Follow: the manager lets go of it before the sea does.
  SeaFish& followed() const { return *followed_; }

  virtual void OnEntered() = 0;
  // Every frame, after the fish has moved.
  virtual void Follow(float dt) = 0;
  virtual void OnHit() = 0;
  virtual void OnDead(int catchTag) = 0;
  virtual void setAnimSpeed(float speed) = 0;
  // Swells and shrinks a few times while a buff holds it.
  virtual void Pulse() {}
  // Ends all that it has begun for this fish.
  virtual void OnRetired() = 0;
  // How much of it Follow reads, from its start: the frame's sweep asks for that much ahead.
  virtual size_t FollowedBytes() const;

 private:
  // What the frame's sweep reads of it comes first, right after the component's own fields, and what a
  // view's Follow reads of its own lies with it, before the rest: so all of it fills the first two lines of
  // a view that begins one.
  SeaFish* followed_ = nullptr;

 protected:
  // Whether its last Follow looked at its object's angles, which the frame's sweep then asks for ahead.
  bool turning_ = true;
  float blushLeft_ = 0;  // what is left of the blush of a hit, in seconds
  WindowAngle angle_;    // what its object is turned by

 private:
  uint32_t shownAt_ = 0;  // its place among the manager's views that follow a fish
  Ref<SeaFish> fish_;
  Ref<FishManager> shownBy_;
};

class FishManager : public Component {
 public:
  // The setup must last as long as this does.
  void Init(const FishingSetup& setup);

  const FishingSetup& setup() const { return *setup_; }
  Sea& sea() { return *sea_; }

  // Late by the network's delay.
  void SpawnFish(const pb::CatchFish_SpawnFish& record);
  void DoUpdate(float dt);
  void ShowHit(const SeaFish& fish);
  void Pulse(const SeaFish& fish);
  // Null for a fish that is not shown.
  FishView* ViewOf(const SeaFish& fish) const;

  static void Describe(Type<FishManager>& type);

 protected:
  virtual FishView& AddView(Object& holder) = 0;

 private:
  friend class FishView;

  FishView& TakeView(int fishId);
  void OnEntered(SeaFish& fish);
  void OnHurried(SeaFish& fish, float playSpeed);
  void OnRetired(SeaFish& fish);
  // The last of `shown_` takes that place.
  void TakeOut(size_t place);
  // For a view that is destroyed while it shows a fish.
  void Forget(const FishView& view);

  const FishingSetup* setup_ = nullptr;
  // The most that a view's Follow reads (`FishView::FollowedBytes`), and at least the component's own.
  size_t viewBytes_ = sizeof(Component);
  std::optional<Sea> sea_;
  std::unordered_map<int64_t, Ref<FishView>> views_;
  // The same views side by side, in no order, for the frame to go through them in one sweep. A view that
  // is destroyed leaves a null here (`Forget`), so that the sweep reads no reference's cell.
  std::vector<FishView*> shown_;
  std::map<int, std::deque<Ref<FishView>>> pools_;
};

// The seconds that a message has taken from the server.
float NetworkLateness();

}  // namespace hall
