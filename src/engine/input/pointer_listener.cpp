/*
 * The binding helpers put a handler into one event of an object's listener. They go through
 * `Listen`, which turns away a missing target, and then through `Of`, which makes sure of a
 * collider before it finds or adds the listener. `ClearTap` looks the listener up without adding
 * one.
 */
#include "engine/input/pointer_listener.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

template <class EventType, class Handler>
void Listen(Tracked& owner, ObjectArg target, EventType PointerListener::* event, Handler handler) {
  // `Of` takes a reference, so a missing target has to stop here; the fault is reported and the
  // handler is dropped.
  if (!target) return ReportFault("a pointer handler is bound to a missing object");
  (PointerListener::Of(*target).*event).Set(owner, std::move(handler));
}

}  // namespace

PointerListener& PointerListener::Of(Object& object) {
  BoxCollider::Ensure(object);
  return object.GetOrAddComponent<PointerListener>();
}

bool PointerListener::TakesDrag(const Pointer&) const {
  // One listener is enough: after `OnDragStep` alone this is true. An object with just a tap
  // handler answers false, which leaves the drag to an ancestor, such as a list that scrolls.
  return !onDragBegin.Empty() || !onDrag.Empty() || !onDragEnd.Empty();
}

void PointerListener::Describe(Type<PointerListener>& type) {
  type.Field("onClick", &PointerListener::onClick);
  type.Field("onPress", &PointerListener::onPress);
  type.Field("onHover", &PointerListener::onHover);
  type.Field("onFocus", &PointerListener::onFocus);
  type.Field("onDragBegin", &PointerListener::onDragBegin);
  type.Field("onDrag", &PointerListener::onDrag);
  type.Field("onDragEnd", &PointerListener::onDragEnd);
}

void OnTap(Tracked& owner, ObjectArg target, Action handler) {
  Listen(owner, target, &PointerListener::onClick, std::move(handler));
}

void OnPressChange(Tracked& owner, ObjectArg target, std::function<void(bool)> handler) {
  Listen(owner, target, &PointerListener::onPress, std::move(handler));
}

void OnDragStep(Tracked& owner, ObjectArg target, std::function<void(Vec2)> handler) {
  Listen(owner, target, &PointerListener::onDrag, std::move(handler));
}

void ClearTap(ObjectArg target) {
  // The listener stays on the object, with its collider and its other events.
  if (auto* listener = target ? target->GetComponent<PointerListener>() : nullptr) listener->onClick.Clear();
}

}  // namespace hall
