#include "engine/scene/object.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace hall {

void Object::SetLocalPosition(const Vec3& position) {
  place_->localPosition = position;
  MarkMoved(false);
}

void Object::SetLocalRotation(const Quat& rotation) {
  localRotation_ = glm::normalize(rotation);
  localEuler_ = ToEuler(localRotation_);
  MarkMoved();
}

void Object::SetLocalEulerAngles(const Vec3& degrees) {
  localEuler_ = {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
  localRotation_ = FromEuler(localEuler_);
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
  localScale_ = scale;
  MarkMoved();
}

void Object::ResetTransform() {
  SetLocalPosition(Vec3(0));
  SetLocalEulerAngles(Vec3(0));
  SetLocalScale(Vec3(1));
}

void Object::SetPosition(const Vec3& position) { SetLocalPosition(parent_->InverseTransformPoint(position)); }

Quat Object::rotation() const { return parent() ? parent_->rotation() * localRotation_ : localRotation_; }

void Object::SetRotation(const Quat& rotation) {
  SetLocalRotation(glm::inverse(parent_->rotation()) * rotation);
}

Vec3 Object::WorldScale() const { return parent() ? parent_->WorldScale() * localScale_ : localScale_; }

// Level by level rather than by an inverse matrix, so that an axis scaled to nothing gives 0 and not NaN.
Vec3 Object::InverseTransformPoint(const Vec3& world) const {
  const Vec3 outer = parent() ? parent_->InverseTransformPoint(world) : world;
  const Vec3 scaled = glm::conjugate(localRotation_) * (outer - place_->localPosition);
  return glm::mix(scaled / localScale_, Vec3(0), glm::equal(localScale_, Vec3(0)));
}

void Object::MarkMoved(bool turned) {
  // All that is below a moved object is marked already, at least as strongly.
  Place& place = *place_;
  if (place.moved && (place.turned || !turned)) return;
  place.moved = true;
  place.turned = place.turned || turned;
  for (const auto& child : children_) child->MarkMoved(turned);
}

void Object::UpdateMatrix() const {
  Place& place = *place_;
  place.moved = false;
  if (!std::exchange(place.turned, false)) {
    // Only positions changed, here or above, so the axes stand. The sum goes as in the whole product.
    const Vec4 local(place.localPosition, 1);
    if (!parent_) return void(place.toWorld[3] = local);
    const Mat4& above = parent_->LocalToWorld();
    place.toWorld[3] = above[0] * local[0] + above[1] * local[1] + above[2] * local[2] + above[3] * local[3];
    return;
  }
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                   Vec4(axes[2] * localScale_.z, 0), Vec4(place.localPosition, 1));
  place.toWorld = parent_ ? parent_->LocalToWorld() * local : local;
}

// Places come in blocks that stay for the program's life; a freed one is the next to be taken.
namespace {
constexpr size_t kPlacesInBlock = 1024;
}  // namespace

struct Object::Places {
  std::mutex mutex;  // for objects made while loading, away from the main thread
  std::vector<std::unique_ptr<Place[]>> blocks;
  size_t usedInLast = kPlacesInBlock;
  std::vector<Place*> free;
};

// Never destroyed, for objects that outlive the program's statics.
Object::Places& Object::AllPlaces() {
  static Places& places = *new Places;
  return places;
}

Object::Place* Object::TakePlace() {
  Places& places = AllPlaces();
  const std::lock_guard lock(places.mutex);
  if (!places.free.empty()) {
    Place* place = places.free.back();
    places.free.pop_back();
    *place = Place{};
    return place;
  }
  if (places.usedInLast == kPlacesInBlock) {
    places.blocks.push_back(std::make_unique<Place[]>(kPlacesInBlock));
    places.usedInLast = 0;
  }
  return &places.blocks.back()[places.usedInLast++];
}

void Object::GivePlace(Place* place) {
  Places& places = AllPlaces();
  const std::lock_guard lock(places.mutex);
  places.free.push_back(place);
}

}  // namespace hall
