// Groups what lies on and below its object: gives it a depth (added to that of the panels above),
// an alpha, and optionally a clip area with soft edges.
#pragma once

#include "engine/base/math.h"
#include "engine/render/drawable.h"

namespace hall {

class Widget;

class Panel : public Visual {
 public:
  Panel() : Visual(this) {}

  // All in the object's own space.
  bool clip = false;
  Vec2 clipCenter{0};
  Vec2 clipSize{300, 200};
  Vec2 clipOffset{0};  // moves the area; a scroll view sets it against its own movement
  Vec2 softness{0};    // how far inside the left and right, and the top and bottom edges, things fade

  // Also turns clipping on.
  void SetClipRegion(float centerX, float centerY, float width, float height);
  // The area, with the offset applied.
  Rect ClipRect() const;

  // Whether any of the widget's rectangle, or the point, lies in this panel's own area.
  // Always true without clipping.
  bool IsVisible(const Widget& widget) const;
  bool Contains(Vec3 world) const;

  // The nearest enabled panel on or above `object`; null when there is none.
  static Panel* Of(const Object& object);

  static void Describe(Type<Panel>& type);
};

}  // namespace hall
