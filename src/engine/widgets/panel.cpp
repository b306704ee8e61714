/*
 * Tests widgets and points against a panel's clip area, and finds the panel that an object belongs
 * to. World positions are first brought into the panel's own space, where the area is an upright
 * rectangle.
 */
#include "engine/widgets/panel.h"

#include <limits>

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget.h"

namespace hall {

void Panel::SetClipRegion(float centerX, float centerY, float width, float height) {
  clip = true;
  clipCenter = {centerX, centerY};
  clipSize = {width, height};
}

Rect Panel::ClipRect() const { return Rect::Around(clipCenter + clipOffset, clipSize); }

bool Panel::IsVisible(const Widget& widget) const {
  if (!clip) return true;
  // The extremes start inverted, so that the first corner sets both.
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec3& corner : widget.WorldCorners()) {
    const Vec2 local = object().InverseTransformPoint(corner);
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  // Compares the box around the corners. A widget turned against the panel may thus count as
  // visible when only its box touches the area.
  return ClipRect().Overlaps(Rect::Between(low, high));
}

bool Panel::Contains(Vec3 world) const {
  return !clip || ClipRect().Contains(object().InverseTransformPoint(world));
}

Panel* Panel::Of(const Object& object) {
  // A disabled panel is passed over, and the search goes on above it.
  if (Panel* own = object.GetComponent<Panel>(); own && own->enabled()) return own;
  return object.parent() ? Of(*object.parent()) : nullptr;
}

void Panel::Describe(Type<Panel>& type) {
  type.Property("depth", &Panel::depth, &Panel::SetDepth);
  type.Property("alpha", &Panel::alpha, &Panel::SetAlpha);
  type.Field("clip", &Panel::clip).Field("clipCenter", &Panel::clipCenter);
  type.Field("clipSize", &Panel::clipSize).Field("clipOffset", &Panel::clipOffset);
  type.Field("softness", &Panel::softness);
  type.Method("SetClipRegion", &Panel::SetClipRegion).Method("IsVisible", &Panel::IsVisible);
}

}  // namespace hall
