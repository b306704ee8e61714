#include "engine/scene/object.h"

#include <utility>

namespace hall {

void Object::SetLocalPosition(const Vec3& position) {
  localPosition_ = position;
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
  const Vec3 scaled = glm::conjugate(localRotation_) * (outer - localPosition_);
  return glm::mix(scaled / localScale_, Vec3(0), glm::equal(localScale_, Vec3(0)));
}

// The object alone is marked: those below it find out from their parent's counts when their matrices are
// next read, so that moving an object with many below it reads none of them.
void Object::MarkMoved(bool turned) {
  moved_ = true;
  turned_ = turned_ || turned;
  if (hasChildren_) ++moves_;
}

void Object::Refresh() const {
  checked_ = moves_;
  if (parent_) {
    const Object& above = *parent_;
    above.LocalToWorld();
    if (above.placeRevision_ != abovePlace_) {
      moved_ = true;
      turned_ = turned_ || above.axesRevision_ != aboveAxes_;
    }
    abovePlace_ = above.placeRevision_;
    aboveAxes_ = above.axesRevision_;
  }
  if (!std::exchange(moved_, false)) return;
  ++placeRevision_;
  if (!std::exchange(turned_, false)) {
    // Only positions changed, here or above, so the axes stand. The sum goes as in the whole product.
    const Vec4 local(localPosition_, 1);
    if (!parent_) return void(localToWorld_[3] = local);
    const Mat4& above = parent_->localToWorld_;
    localToWorld_[3] = above[0] * local[0] + above[1] * local[1] + above[2] * local[2] + above[3] * local[3];
    return;
  }
  ++axesRevision_;
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                   Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
  localToWorld_ = parent_ ? parent_->localToWorld_ * local : local;
}

}  // namespace hall
