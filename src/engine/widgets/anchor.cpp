/*
 * In each late update the rectangle to tie to is worked out anew and compared with the one last
 * applied; a difference leads to a new position and, when stretching, new sizes.
 */
#include "engine/widgets/anchor.h"

#include <algorithm>

#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/panel.h"

namespace hall {

void Anchor::Apply() {
  const Rect frame = Frame();
  applied_ = frame;
  const Vec2 size = frame.Size();
  const Vec2 place = frame.Min() + PivotOffset(side) * size + offset;
  object().SetLocalPosition({place, object().localPosition().z});
  if (stretch == Stretch::None) return;
  if (Widget* widget = object().GetComponent<Widget>()) widget->SetSize(Stretched(widget->size(), size));
  if (Panel* panel = object().GetComponent<Panel>()) panel->clipSize = Stretched(panel->clipSize, size);
}

void Anchor::OnEnable() { OnLateUpdate(); }

void Anchor::OnLateUpdate() {
  // An empty applied_ differs from any rectangle, so the first check places the object.
  if (applied_ != Frame()) Apply();
}

Rect Anchor::Frame() const {
  // A widget goes before a panel, and a panel counts only while it clips.
  if (const Object* parent = object().parent(); parent && to == To::Parent) {
    if (const Widget* widget = parent->GetComponent<Widget>()) return widget->LocalRect();
    if (const Panel* panel = parent->GetComponent<Panel>(); panel && panel->clip) return panel->ClipRect();
  }
  return Rect::Around(Vec2(0), The<Screen>().SizeInUnits());
}

Vec2 Anchor::Stretched(Vec2 size, Vec2 frame) const {
  const Vec2 room = frame - 2.0f * margin;
  switch (stretch) {
    case Stretch::None: return size;
    case Stretch::Horizontal: return {room.x, size.y};
    case Stretch::Vertical: return {size.x, room.y};
    case Stretch::Both: return room;
    case Stretch::Cover:
      // The larger ratio fills both sides: 100 by 50 in a room of 200 by 200 grows by max(2, 4) =
      // 4 to 400 by 200. A size with an empty side has no proportions and takes the room's.
      return size.x > 0 && size.y > 0 ? size * std::max(room.x / size.x, room.y / size.y) : room;
  }
  return size;
}

void Anchor::Describe(Type<Anchor>& type) {
  type.Field("to", &Anchor::to).Field("side", &Anchor::side);
  type.Field("offset", &Anchor::offset).Field("stretch", &Anchor::stretch);
  type.Field("margin", &Anchor::margin);
  type.Method("Apply", &Anchor::Apply);
}

}  // namespace hall
