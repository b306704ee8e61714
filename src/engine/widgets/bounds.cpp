#include "engine/widgets/bounds.h"

#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "engine/scene/object.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace hall {
namespace {

void IncludeRect(Bounds& bounds, const Rect& rect, const Mat4& toSpace) {
  const Bounds area = Bounds::Of(rect);
  for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    bounds.Include(Vec2(toSpace * Vec4(corner, 0, 1)));
  }
}

// The object's first panel and first widget. Only visuals can be either, so the others are passed by without
// a cast: a scroll view measures its content every frame.
std::pair<const Panel*, const Widget*> PanelAndWidgetOf(const Object& object) {
  const Panel* panel = nullptr;
  const Widget* widget = nullptr;
  const auto& components = object.components();
  for (size_t i = 0; i < components.size() && !(panel && widget); ++i) {
    if (!object.MayBeVisual(i)) continue;
    const Visual* visual = components[i]->AsVisual();
    if (!visual) continue;
    if (!panel) panel = visual->AsPanel();
    if (!widget && visual->AsDrawable()) widget = dynamic_cast<const Widget*>(visual->AsDrawable());
  }
  return {panel, widget};
}

// Local matrices keep this right while the window around it is scaled to nothing.
void IncludeTree(Bounds& bounds, const Object& object, const Mat4& parentToSpace) {
  const Mat4 toSpace = parentToSpace * ToParent(object);
  const auto [panel, widget] = PanelAndWidgetOf(object);
  if (panel && panel->enabled() && panel->clip) return IncludeRect(bounds, panel->ClipRect(), toSpace);
  if (widget && widget->enabled()) IncludeRect(bounds, widget->LocalRect(), toSpace);
  for (const auto& child : object.children()) {
    if (child->activeSelf()) IncludeTree(bounds, *child, toSpace);
  }
}

}  // namespace

Bounds Bounds::Of(const Rect& rect) { return {rect.Min(), rect.Max()}; }

void Bounds::Include(Vec2 point) {
  min = glm::min(min, point);
  max = glm::max(max, point);
}

Mat4 ToParent(const Object& object) {
  Mat4 matrix = glm::scale(glm::mat4_cast(object.localRotation()), object.localScale());
  matrix[3] = Vec4(object.localPosition(), 1);
  return matrix;
}

Bounds ContentBounds(const Object& object) {
  Bounds bounds;
  for (const auto& child : object.children()) {
    if (child->activeSelf()) IncludeTree(bounds, *child, Mat4(1));
  }
  return bounds;
}

Bounds BoundsInParent(const Object& object) {
  Bounds bounds;
  IncludeTree(bounds, object, Mat4(1));
  return bounds;
}

}  // namespace hall
