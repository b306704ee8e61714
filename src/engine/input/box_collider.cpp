/*
 * Tests the box of an object against rays and other boxes. Intersect brings the ray into the
 * object's own space with LocalRay and clips it there, while Overlaps compares two boxes in world
 * space through WorldBox. Both start from LocalBox, which falls back to the area of the object's
 * panel, widget or content when no size is set.
 */
#include "engine/input/box_collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace hall {
namespace {

Bounds AreaOf(const Object& object) {
  if (const auto* panel = object.GetComponent<Panel>(); panel && panel->clip)
    return Bounds::Of(panel->ClipRect());
  if (const auto* widget = object.GetComponent<Widget>()) return Bounds::Of(widget->LocalRect());
  return ContentBounds(object);
}

// A box in the world, however it is turned.
struct WorldBox {
  explicit WorldBox(const BoxCollider& collider)
      : axes(collider.object().LocalToWorld()),
        local(collider.LocalBox()),
        center(collider.object().TransformPoint(local.center)) {}

  // Half the length of its shadow on a line.
  float Reach(Vec3 line) const { return glm::dot(glm::abs(line * axes), glm::abs(local.size)) / 2; }

  // The columns are the box's axes in the world and keep the object's scale, so Reach needs no
  // other scaling: a size of 1 on an axis of length 2 reaches 1 to either side.
  glm::mat3 axes;
  Box local;
  Vec3 center;
};

}  // namespace

std::optional<Ray> LocalRay(const Object& object, const Ray& ray) {
  const Mat4 world = object.LocalToWorld();
  glm::mat3 axes(world);
  const Vec3 normal = glm::cross(axes[0], axes[1]);
  if (glm::dot(normal, normal) == 0) return std::nullopt;
  // Flat things are often scaled to no thickness at all.
  if (glm::dot(normal, axes[2]) == 0) axes[2] = glm::normalize(normal);
  const glm::mat3 inverse = glm::inverse(axes);
  // The direction is not normalized, so a distance found along the local ray also holds for the
  // given one.
  return Ray{inverse * (ray.origin - Vec3(world[3])), inverse * ray.direction};
}

BoxCollider& BoxCollider::Ensure(Object& object) { return object.GetOrAddComponent<BoxCollider>(); }

Box BoxCollider::LocalBox() const {
  Box box{center, size};
  // A zero size stands for the object's own area, with center as an offset from its middle.
  // Padding then widens both sides: 100 by 40 with a padding of 5 becomes 110 by 50.
  if (size == Vec3(0)) {
    const Bounds area = AreaOf(object());
    box = {center + Vec3(area.Center(), 0), Vec3(area.Size(), 0)};
  }
  box.size += Vec3(padding * 2.0f, 0);
  return box;
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Box box = LocalBox();
  const std::optional<Ray> local = LocalRay(object(), ray);
  if (!local || box.size == Vec3(0)) return std::nullopt;

  float enters = 0;
  float leaves = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float toCenter = box.center[axis] - local->origin[axis];
    const float half = std::abs(box.size[axis]) / 2;
    const float speed = local->direction[axis];
    if (speed == 0) {
      if (std::abs(toCenter) > half) return std::nullopt;
      continue;
    }
    // With the center 10 ahead, a size of 4 and a speed of 2, the ray is inside from 5 - 1 = 4 to
    // 5 + 1 = 6. Since enters began at 0, a ray that starts inside the box returns 0.
    enters = std::max(enters, toCenter / speed - half / std::abs(speed));
    leaves = std::min(leaves, toCenter / speed + half / std::abs(speed));
  }
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

// Two boxes are apart exactly when their shadows are apart on an axis of either, or across two axes.
bool BoxCollider::Overlaps(const BoxCollider& other) const {
  const WorldBox a(*this);
  const WorldBox b(other);
  const auto apart = [&](Vec3 line) {
    // The line needs no normalizing, as both sides grow with its length. Parallel axes give a zero
    // cross product, and 0 > 0 is false, so that line does not part the boxes.
    return std::abs(glm::dot(line, b.center - a.center)) > a.Reach(line) + b.Reach(line);
  };
  for (int i = 0; i < 3; ++i) {
    if (apart(a.axes[i]) || apart(b.axes[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (apart(glm::cross(a.axes[i], b.axes[j]))) return false;
    }
  }
  return true;
}

void BoxCollider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  // A collider that is not running only stores the flag; OnEnable adds it to Colliders later.
  if (trigger && IsRunning()) The<Colliders>().AddTrigger(*this);
}

void BoxCollider::OnEnable() { The<Colliders>().Add(*this); }

void BoxCollider::OnDisable() { inside_.clear(); }

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Field("center", &BoxCollider::center);
  type.Field("size", &BoxCollider::size);
  type.Field("padding", &BoxCollider::padding);
  type.Property("isTrigger", &BoxCollider::isTrigger, &BoxCollider::SetTrigger);
  type.Field("onTriggerEnter", &BoxCollider::onTriggerEnter);
  type.Field("onTriggerExit", &BoxCollider::onTriggerExit);
}

}  // namespace hall
