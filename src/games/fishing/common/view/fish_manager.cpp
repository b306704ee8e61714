/*
 * Keeps a view for each fish of the sea by following the sea's signals: a fish that enters takes a
 * view from the pool of its id or a new one, and one that is retired gives it back. Views in use
 * stand both in a map by fish, for lookups, and in a plain list that each frame sweeps. Each view
 * knows its place in that list, which must stay right whenever an entry moves. Init comes before
 * all else, since it makes the sea.
 */
#include "games/fishing/common/view/fish_manager.h"

#include <algorithm>

#include "engine/base/prefetch.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {}  // namespace

float NetworkLateness() { return static_cast<float>(CatchFishUtils::GetDelayTick()) / 1000; }

void FishManager::Init(const FishingSetup& setup) {
  setup_ = &setup;
  // The sea looks its rows up through this reference for as long as it lives.
  Sea& sea = sea_.emplace([&setup](int id) { return setup.FishRow(id); });
  sea.entered.Add(*this, &FishManager::OnEntered);
  sea.hurried.Add(*this, &FishManager::OnHurried);
  sea.retired.Add(*this, &FishManager::OnRetired);
  sea.caught.Add(*this, [this](SeaFish& fish, int tag) {
    if (FishView* view = ViewOf(fish)) view->OnDead(tag);
  });
}

void FishManager::SpawnFish(const pb::CatchFish_SpawnFish& record) {
  sea_->SpawnFish(record, NetworkLateness());
}

// A view leads to its object and its fish, which are asked for half as far ahead as the view; a view's turn
// is short, so the view is asked for twice as many turns ahead as usual. Following reads the object's place
// and, unless it went straight in the last frame, its angles, which lie in its second and third lines.
void FishManager::DoUpdate(float dt) {
  // The sea moves first, so that views follow this frame's positions and the fish it retires have
  // left the list before the sweep.
  sea_->DoUpdate(dt);
  for (size_t i = 0; i < shown_.size();) {
    if (i + 2 * kPrefetchDistance < shown_.size()) Prefetch(shown_[i + 2 * kPrefetchDistance], viewBytes_);
    if (i + kPrefetchDistance < shown_.size()) {
      if (const FishView* later = shown_[i + kPrefetchDistance]) {
        const Object& object = later->object();
        object.PrefetchPlace();
        if (later->turning_) Prefetch(&object.localEulerAngles());
        Prefetch(later->followed_);
      }
    }
    if (FishView* const view = shown_[i]) {
      view->Follow(dt);
      ++i;
    } else {
      // The place now holds the former last view, which has yet to follow, so the index stays
      // where it is.
      TakeOut(i);  // one that went with its object
    }
  }
}

// Constant in time, as order does not matter: taking place 1 of 5 moves the view at 4 to 1 and
// tells it so. The moved entry may itself be a null left by Forget.
void FishManager::TakeOut(size_t place) {
  if (place + 1 < shown_.size()) {
    shown_[place] = shown_.back();
    if (shown_[place]) shown_[place]->shownAt_ = static_cast<uint32_t>(place);
  }
  shown_.pop_back();
}

void FishManager::Forget(const FishView& view) {
  // The place may be out of date, as a pooled view keeps its old one, so the entry must be this
  // very view. Nulling it moves no other entry, which keeps a sweep under way in step.
  if (view.shownAt_ < shown_.size() && shown_[view.shownAt_] == &view) shown_[view.shownAt_] = nullptr;
}

size_t FishView::FollowedBytes() const {
  // Up to the end of `angle_`, the last of the fields that the sweep wants in the cache.
  return static_cast<size_t>(reinterpret_cast<const char*>(&angle_ + 1) -
                             reinterpret_cast<const char*>(this));
}

// A manager that goes first has let go of its views with its sea.
FishView::~FishView() {
  if (FishManager* manager = shownBy_) manager->Forget(*this);
}

void FishManager::ShowHit(const SeaFish& fish) {
  FishView* view = ViewOf(fish);
  if (view && fish.isAlive()) view->OnHit();
}

void FishManager::Pulse(const SeaFish& fish) {
  if (FishView* view = ViewOf(fish)) view->Pulse();
}

FishView* FishManager::ViewOf(const SeaFish& fish) const {
  const auto found = views_.find(fish.gid());
  return found == views_.end() ? nullptr : found->second.get();
}

FishView& FishManager::TakeView(int fishId) {
  // Views that were destroyed in the pool, or are about to be, are dropped on the way to one that
  // can be used.
  for (auto& pool = pools_[fishId]; !pool.empty();) {
    FishView* view = pool.front();
    pool.pop_front();
    if (view && !view->object().doomed()) return *view;
  }
  FishView& view = AddView(Object::Create("Fish", &object()));
  viewBytes_ = std::max(viewBytes_, view.FollowedBytes());
  return view;
}

void FishManager::OnEntered(SeaFish& fish) {
  FishView& view = TakeView(fish.data().iid());
  views_[fish.gid()] = view;
  view.shownAt_ = static_cast<uint32_t>(shown_.size());
  shown_.push_back(&view);
  view.shownBy_ = *this;
  view.fish_ = fish;
  // Set before the view's own OnEntered and Follow, which may read the fish through either
  // pointer.
  view.followed_ = &fish;
  view.object().SetName(fmt::format("{}_{}", fish.data().szname(), fish.gid()));
  view.object().SetActive(true);
  view.OnEntered();
  // Puts it in place at once, without waiting for the next sweep or letting time pass.
  view.Follow(0);
}

void FishManager::OnHurried(SeaFish& fish, float playSpeed) {
  FishView* view = ViewOf(fish);
  // Above 1 the model takes the setup's hurried speed, whatever the factor; at 0 it stands still.
  // A factor of 0.5, say, leaves its speed alone.
  if (view && (playSpeed > 1 || playSpeed == 0))
    view->setAnimSpeed(playSpeed > 1 ? setup_->hurriedAnimSpeed : 0);
}

void FishManager::OnRetired(SeaFish& fish) {
  FishView* view = ViewOf(fish);
  // The fish is out of the map even if its view has been destroyed.
  views_.erase(fish.gid());
  if (!view) return;
  if (view->shownAt_ < shown_.size() && shown_[view->shownAt_] == view) TakeOut(view->shownAt_);
  // Called while the view still has its fish, so that it can undo what it began for it; the
  // pointers are cleared only afterwards.
  view->OnRetired();
  view->fish_ = nullptr;
  view->followed_ = nullptr;
  view->object().SetActive(false);
  // Under the same id that TakeView asks for, so the view meets fish of one kind and can keep its
  // model.
  pools_[fish.data().iid()].push_back(view);
}

void FishView::Describe(Type<FishView>& type) {
  type.Computed("gid", [](const FishView& self) { return self.fish_ ? self.fish_->gid() : kNoFish; });
  type.Computed("isAlive", [](const FishView& self) { return self.fish_ && self.fish_->isAlive(); });
  type.Computed("isInScreen", [](const FishView& self) { return self.fish_ && self.fish_->isInScreen(); });
}

void FishManager::Describe(Type<FishManager>& type) {
  type.Method("SpawnFish", &FishManager::SpawnFish);
  type.Method("GetFish", [](FishManager& self, int64_t gid) {
    const SeaFish* fish = self.sea().GetFish(gid);
    return fish ? self.ViewOf(*fish) : nullptr;
  });
  type.Method("ClearFishes", [](FishManager& self) { self.sea().ClearFishes(); });
  type.Method("SetFishPause",
              [](FishManager& self, bool pause, float seconds) { self.sea().SetFishPause(pause, seconds); });
  type.Method("StartSpawnFishArray4", [](FishManager& self, const pb::CatchFish_SpawnFishRes& reply) {
    self.sea().StartSpawnFishArray4(reply, NetworkLateness());
  });
}

}  // namespace hall
