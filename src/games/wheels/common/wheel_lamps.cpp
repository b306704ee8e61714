/*
 * Pictures a mask by where it stands and registers the lamp node types. A move calls Repicture,
 * which compares the node's local position with the two wide slots and falls back to the plain
 * picture and size.
 */
#include "games/wheels/common/wheel_lamps.h"

#include <cmath>

#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

// The tolerance holds for each axis and includes its bound: a mask at y -225.5 still counts as
// standing on the slot at -225.
constexpr float kNear = 0.5f;

bool Near(const Vec3& a, const Vec3& b) {
  return std::abs(a.x - b.x) <= kNear && std::abs(a.y - b.y) <= kNear && std::abs(a.z - b.z) <= kNear;
}

}  // namespace

void FksgTurntableNode::Describe(Type<FksgTurntableNode>& type) { type.Base<LampNode>(); }

void FksgTurntableSet::Describe(Type<FksgTurntableSet>& type) {}

void ZwbsTurntableNode::Repicture() {
  Sprite* const mask = object().GetComponent<Sprite>();
  if (!mask || !pictures) return;
  const Vec3& at = object().localPosition();
  const bool hole = Near(at, kHoleAt), door = !hole && Near(at, kDoorAt);
  const PicturePtr& picture = hole ? pictures->hole : door ? pictures->door : pictures->plain;
  if (mask->picture() != picture) mask->SetPicture(picture);
  mask->SetSize(hole || door ? kWideSize : kPlainSize);
}

void ZwbsTurntableNode::Describe(Type<ZwbsTurntableNode>& type) { type.Base<LampNode>(); }

void AddWheelLamps(Types& types) { types.Add<FksgTurntableNode, FksgTurntableSet, ZwbsTurntableNode>(); }

}  // namespace hall
