// A rectangle on an object: the base of sprites and labels. On its own it paints nothing, and serves
// to fade a group, to be anchored to, or to give a collider its size.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/drawable.h"

namespace hall {

// A corner, the middle of an edge, or the centre of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PivotOffset(Pivot pivot);

class Widget : public Drawable {
 public:
  Widget() { KeepsToOwnSpace(); }

  Vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }
  // Negative sides count as 0.
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, size_.y}); }
  void SetHeight(float height) { SetSize({size_.x, height}); }

  // The point of the rectangle that lies on the object's origin.
  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot pivot);

  Rect LocalRect() const;
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

  // Whether any of it shows: it is enabled, not faded out, and not wholly clipped away.
  bool IsVisible() const;

  static void Describe(Type<Widget>& type);

 protected:
  void Build(Geometry& /*geometry*/) override {}
  // After the size or the pivot has changed.
  virtual void OnRectChanged() {}
  // Whether a size was ever set.
  bool sized() const { return sized_; }

 private:
  Vec2 size_{100};
  Pivot pivot_ = Pivot::Center;
  bool sized_ = false;
};

}  // namespace hall
