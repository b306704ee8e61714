// Knows the enabled colliders: finds those under a screen point or along a ray, and after each
// frame's updates tells the trigger volumes what has come and gone. One instance, in the registry.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace hall {

class BoxCollider;
class Camera;
class Object;
struct Ray;

// Good for the frame in which it was found.
struct RayHit {
  Object* object = nullptr;
  Vec3 point{0};
  float distance = 0;
  Camera* camera = nullptr;  // Only for a hit under a screen point.
};

class Colliders : public Tracked {
 public:
  Colliders();

  // Topmost first, in the reverse order of drawing. What is clipped away, or lies below an object
  // that is faded out, is not hit.
  std::vector<RayHit> At(Vec2 screenPoint) const;

  // The nearest collider along a ray, whatever the drawing order. Bit n of the mask is layer n.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                uint32_t layerMask = ~0u) const;

  // Counts the enablings of colliders, so that one can tell what came after a moment.
  uint64_t Arrivals() const { return arrivals_; }
  // Whether the object's collider was enabled after `Arrivals` read `then`.
  static bool CameAfter(const Object& object, uint64_t then);
  // Whether no frame of the first `seen` (World::FramesShown) showed the object's collider.
  static bool UnseenIn(const Object& object, uint64_t seen);

 private:
  friend class BoxCollider;

  void Add(BoxCollider& collider);
  void AddTrigger(BoxCollider& collider);
  std::vector<RayHit> Along(const Ray& ray, uint32_t layerMask) const;
  void EndFrame();
  void CloseUp();
  void CheckTrigger(const Ref<BoxCollider>& trigger);

  // Disabled and destroyed ones stay until the list closes up, once it has grown to twice what it held
  // after it last did: a pooled collider that is enabled again finds itself still listed, so that a busy
  // scene's frame reads none of them.
  std::vector<Ref<BoxCollider>> colliders_;
  size_t closedUpAt_ = 0;
  // Those enabled as triggers, and until the frame's end those that have stopped being one.
  std::vector<Ref<BoxCollider>> triggers_;
  uint64_t arrivals_ = 0;
};

}  // namespace hall
