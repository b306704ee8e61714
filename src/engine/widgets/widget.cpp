/*
 * Holds a rectangle by size and pivot and derives its corners from them on demand, so a change has
 * only to mark the drawing dirty and tell the subclass through `OnRectChanged`. Setting an equal
 * value does neither.
 */
#include "engine/widgets/widget.h"

#include "engine/base/type.h"
#include "engine/render/draw_order.h"
#include "engine/scene/object.h"
#include "engine/widgets/panel.h"

namespace hall {

Vec2 PivotOffset(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  // The enum runs row by row from the top, hence the flipped y: `Right` is 5, so (5 % 3, 2 - 5 /
  // 3) / 2 = (1, 0.5).
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void Widget::SetSize(Vec2 size) {
  // Set ahead of the early return, so that asking for the default 100 by 100 also counts as a size
  // given.
  sized_ = true;
  size = glm::max(size, Vec2(0));
  if (size == size_) return;
  size_ = size;
  MarkDirty();
  OnRectChanged();
}

void Widget::SetPivot(Pivot pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  MarkDirty();
  OnRectChanged();
}

Rect Widget::LocalRect() const {
  const Vec2 corner = -PivotOffset(pivot_) * size_;
  return {corner.x, corner.y, size_.x, size_.y};
}

std::array<Vec3, 4> Widget::WorldCorners() const {
  const Rect rect = LocalRect();
  const Mat4& toWorld = object().LocalToWorld();
  const auto corner = [&](float x, float y) {
    return Vec3(toWorld * glm::vec4(rect.x + x * rect.width, rect.y + y * rect.height, 0, 1));
  };
  return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

bool Widget::IsVisible() const {
  if (!IsRunning() || InheritedAlpha(object()) <= 0) return false;
  // The walk starts at the widget's own object, and a disabled panel clips nothing.
  for (const Object* above = &object(); above; above = above->parent()) {
    const Panel* panel = above->GetComponent<Panel>();
    if (panel && panel->enabled() && !panel->IsVisible(*this)) return false;
  }
  return true;
}

void Widget::Describe(Type<Widget>& type) {
  type.Base<Drawable>();
  type.Property("size", &Widget::size, &Widget::SetSize);
  type.Property("pivot", &Widget::pivot, &Widget::SetPivot);
  type.Computed("width", &Widget::width, &Widget::SetWidth)
      .Computed("height", &Widget::height, &Widget::SetHeight);
  type.Computed("isVisible", &Widget::IsVisible);
}

}  // namespace hall
