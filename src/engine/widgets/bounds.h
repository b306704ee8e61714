// The area that a tree of widgets covers, for layouts, scroll views and colliders.
#pragma once

#include <limits>

#include "engine/base/math.h"

namespace hall {

class Object;

// An upright rectangle that starts empty and grows around points.
struct Bounds {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  static Bounds Of(const Rect& rect);

  bool empty() const { return min.x > max.x; }
  // Both are zero while it is empty.
  Vec2 Size() const { return empty() ? Vec2(0) : max - min; }
  Vec2 Center() const { return empty() ? Vec2(0) : (min + max) / 2.0f; }
  void Include(Vec2 point);
};

// Takes points from the object's own space to its parent's.
Mat4 ToParent(const Object& object);

// The enabled widgets of the active objects below `object`, in its own space. Of a panel that clips,
// the clip area counts and not what lies in it.
Bounds ContentBounds(const Object& object);

// The same with the object's own widget, in its parent's space.
Bounds BoundsInParent(const Object& object);

}  // namespace hall
