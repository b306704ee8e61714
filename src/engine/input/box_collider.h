// A box on an object that the pointer and rays can hit while it is enabled. As a trigger volume it
// is hit by neither, and reports the colliders that come into it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace hall {

struct Ray;

struct Box {
  Vec3 center{0};
  Vec3 size{0};
};

class BoxCollider : public Component {
 public:
  // In the object's own space. Without a size, the box follows the object's clip area, else its
  // widget, else the widgets below it.
  Vec3 center{0};
  Vec3 size{0};
  Vec2 padding{0};  // Added on every side, to make a small control easier to hit.

  // A trigger volume; the colliders keep their triggers apart, so that the frame's end looks at those alone.
  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // Checked once a frame. Both name the other collider's object.
  Event<Object*> onTriggerEnter;
  Event<Object*> onTriggerExit;

  // The object's collider, added when it has none.
  static BoxCollider& Ensure(Object& object);

  Box LocalBox() const;
  // How far along a world ray the box begins.
  std::optional<float> Intersect(const Ray& ray) const;
  bool Overlaps(const BoxCollider& other) const;

  static void Describe(Type<BoxCollider>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Colliders;

  std::vector<Ref<BoxCollider>> inside_;
  bool trigger_ = false;
  bool listed_ = false;
  bool listedAsTrigger_ = false;
  uint64_t arrival_ = 0;  // Colliders::Arrivals as it was enabled.
  uint64_t cameAt_ = 0;   // World::FramesShown as it was enabled: the frames after that show it.
};

// A world ray in the object's own space, where distances along it stay those of the world.
// Nothing when the object is scaled to nothing.
std::optional<Ray> LocalRay(const Object& object, const Ray& ray);

}  // namespace hall
