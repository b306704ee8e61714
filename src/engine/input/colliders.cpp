/*
 * Hit tests walk one list of colliders and pass over entries that are not running, so a disabled
 * or destroyed one may stay in it for a while. Enabling stamps a collider with an arrival number
 * and the count of frames shown, which let input judge whether a press could have been meant for
 * it. After each frame's updates the list may be closed up, and then each running trigger compares
 * whom it overlaps now with whom it overlapped at its last check.
 */
#include "engine/input/colliders.h"

#include <algorithm>
#include <utility>

#include "engine/base/prefetch.h"
#include "engine/base/registry.h"
#include "engine/input/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

// The list closes up no sooner than at this length.
constexpr size_t kLeastClosedUp = 64;

bool IsLive(const Ref<BoxCollider>& collider) { return collider && collider->IsRunning(); }

bool Holds(const std::vector<Ref<BoxCollider>>& list, const Ref<BoxCollider>& collider) {
  return std::ranges::any_of(list, [&](const Ref<BoxCollider>& entry) { return entry == collider; });
}

// The range is checked before the shift, because shifting by a negative count or by 32 and more is
// undefined. Layer 5 passes with the mask 0x20; layer 40 passes with none.
bool InMask(const Object& object, uint32_t layerMask) {
  const int layer = DrawnLayer(object);
  return layer >= 0 && layer < 32 && (layerMask >> layer & 1u) != 0;
}

// An object's own alpha does not count: a clear widget makes a good area to tap.
bool Shows(const RayHit& hit) {
  const Object* parent = hit.object->parent();
  return InsideClip(*hit.object, hit.point) && (!parent || InheritedAlpha(*parent) > 0);
}

}  // namespace

Colliders::Colliders() {
  The<World>().lateUpdated.Add(*this, [this] { EndFrame(); });
}

std::vector<RayHit> Colliders::At(Vec2 screenPoint) const {
  std::vector<RayHit> all;
  for (Camera* camera : Camera::All()) {
    if (camera->target) continue;
    std::vector<RayHit> hits = Along(camera->ScreenPointToRay(screenPoint), camera->layerMask);
    std::erase_if(hits, [](const RayHit& hit) { return !Shows(hit); });
    std::ranges::sort(hits,
                      [](const RayHit& a, const RayHit& b) { return DrawnAbove(*a.object, *b.object); });
    for (RayHit& hit : hits) hit.camera = camera;
    // Each camera's hits go in front of those gathered so far: [a, b] from the first camera and
    // [c] from the second give [c, a, b]. Topmost first therefore relies on Camera::All listing
    // the cameras in drawing order.
    all.insert(all.begin(), hits.begin(), hits.end());
  }
  return all;
}

std::optional<RayHit> Colliders::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
  const std::vector<RayHit> hits = Along(ray, layerMask);
  const auto nearest = std::ranges::min_element(hits, {}, &RayHit::distance);
  // A hit exactly at `maxDistance` still counts. Clipping and fading are not looked at here,
  // unlike in `At`.
  if (nearest == hits.end() || nearest->distance > maxDistance) return std::nullopt;
  return *nearest;
}

void Colliders::Add(BoxCollider& collider) {
  collider.arrival_ = ++arrivals_;
  collider.cameAt_ = The<World>().FramesShown();
  // The flag spares a search of the list and keeps a collider from being hit twice. The stamps
  // above are renewed even for one that is still listed.
  if (!std::exchange(collider.listed_, true)) colliders_.emplace_back(&collider);
  if (collider.trigger_) AddTrigger(collider);
}

void Colliders::AddTrigger(BoxCollider& collider) {
  if (!std::exchange(collider.listedAsTrigger_, true)) triggers_.emplace_back(&collider);
}

bool Colliders::CameAfter(const Object& object, uint64_t then) {
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  return collider && collider->arrival_ > then;
}

bool Colliders::UnseenIn(const Object& object, uint64_t seen) {
  const BoxCollider* collider = object.GetComponent<BoxCollider>();
  // A collider enabled when 10 frames had been shown appears in the 11th at the earliest, so it is
  // unseen for a `seen` of 10 and seen for 11.
  return collider && collider->cameAt_ >= seen;
}

std::vector<RayHit> Colliders::Along(const Ray& ray, uint32_t layerMask) const {
  std::vector<RayHit> hits;
  for (const Ref<BoxCollider>& collider : colliders_) {
    if (!IsLive(collider) || collider->trigger_ || !InMask(collider->object(), layerMask)) continue;
    if (const std::optional<float> distance = collider->Intersect(ray)) {
      hits.push_back({&collider->object(), ray.origin + ray.direction * *distance, *distance});
    }
  }
  return hits;
}

// Only the triggers are looked at in every frame. A trigger's listeners may add colliders and triggers: a
// trigger among those is checked too.
void Colliders::EndFrame() {
  // Having kept 100 entries, the list closes up again at 264.
  if (colliders_.size() >= 2 * closedUpAt_ + kLeastClosedUp) CloseUp();
  for (size_t index = 0; index < triggers_.size(); ++index) {
    // The reference is copied and the size read anew on each turn, since a listener that adds a
    // trigger can move the vector's storage.
    const Ref<BoxCollider> trigger = triggers_[index];
    if (IsLive(trigger) && trigger->trigger_) CheckTrigger(trigger);
  }
  std::erase_if(triggers_, [](const Ref<BoxCollider>& trigger) {
    if (IsLive(trigger) && trigger->trigger_) return false;
    if (trigger) trigger->listedAsTrigger_ = false;
    return true;
  });
}

// The references' cells and the colliders lie all over the heap: each is asked for a few turns ahead, the
// collider once its cell has come.
void Colliders::CloseUp() {
  const size_t count = colliders_.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    if (i + kPrefetchDistance < count) Prefetch(colliders_[i + kPrefetchDistance].LifeAddress());
    if (i + kPrefetchDistance / 2 < count) {
      if (const BoxCollider* later = colliders_[i + kPrefetchDistance / 2]) {
        __builtin_prefetch(later);
        __builtin_prefetch(&later->listed_);
      }
    }
    Ref<BoxCollider>& collider = colliders_[i];
    if (!IsLive(collider)) {
      // Without this, `Add` would take the dropped collider for a listed one, and it would never
      // be hit again.
      if (collider) collider->listed_ = false;
      continue;
    }
    if (kept != i) colliders_[kept] = std::move(collider);
    ++kept;
  }
  colliders_.resize(kept);
  closedUpAt_ = kept;
}

void Colliders::CheckTrigger(const Ref<BoxCollider>& trigger) {
  std::vector<Ref<BoxCollider>> now;
  for (const Ref<BoxCollider>& other : colliders_) {
    if (other.get() != trigger.get() && IsLive(other) && trigger->Overlaps(*other)) now.push_back(other);
  }
  // The new state is stored before any listener runs. With a and b before, and b and c now, a
  // exits and then c enters. Listeners may destroy colliders, so the references are tested again
  // before each event; a destroyed collider gets no exit event, while a disabled one does.
  const std::vector<Ref<BoxCollider>> before = std::exchange(trigger->inside_, now);
  for (const Ref<BoxCollider>& other : before) {
    if (trigger && other && !Holds(now, other)) trigger->onTriggerExit.Emit(&other->object());
  }
  for (const Ref<BoxCollider>& other : now) {
    if (trigger && other && !Holds(before, other)) trigger->onTriggerEnter.Emit(&other->object());
  }
}

}  // namespace hall
