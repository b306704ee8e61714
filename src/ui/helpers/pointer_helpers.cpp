/*
 * Passes an object's pointer and focus events on to listeners, checks presses against the
 * colliders under a camera, and makes the event records available to scripts. A listener brings
 * its own collider when it is created, while focus is handled both as a change and as a state
 * looked up in each update. `RegisterPointerHelpers` adds the two components first, then the
 * records.
 */
#include "ui/helpers/pointer_helpers.h"

#include "core/base/offer.h"
#include "engine/input/box_collider.h"
#include "engine/input/colliders.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace hall {
namespace {

// The caller spells out `Numbers` because they become the parameters of `New`; they have to follow
// the record's fields in order.
template <class Record, class... Numbers>
Type<Record> DeclareRecord(Types& types) {
  const auto make = [](Numbers... numbers) {
    // The position is a single `Vec2`, so its two floats are joined first. `if constexpr` drops
    // the branch that would not fit the record at hand.
    if constexpr (std::is_same_v<Record, TouchStartEvent>) {
      return Record{Vec2(numbers...)};
    } else {
      return Record{numbers...};
    }
  };
  return types.Declare<Record>().Static("New", make).Computed("eventId", [](Record&) {
    return Record::eventId;
  });
}

}  // namespace

EventTriggerListener& EventTriggerListener::Get(Object& go) {
  return go.GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnCreate() { BoxCollider::Ensure(object()); }

void EventTriggerListener::OnFocus(bool gained) {
  // Losing the focus emits nothing.
  if (gained) onSelect.Emit(&object());
}

void EventTriggerListener::OnUpdate() {
  if (The<Input>().focus() == &object()) onUpdateSelect.Emit(&object());
}

void EventTriggerListener::Describe(Type<EventTriggerListener>& type) {
  using Self = EventTriggerListener;
  type.OFFER(Self, Get).FIELD(Self, onClick).FIELD(Self, onDown).FIELD(Self, onUp);
  type.FIELD(Self, onEnter).FIELD(Self, onExit).FIELD(Self, onSelect).FIELD(Self, onUpdateSelect);
  type.FIELD(Self, onEndDrag).FIELD(Self, onBeginDrag);
}

void UIPosition::OnUpdate() {
  const Input& input = The<Input>();
  if (!gameCamera || !input.WasPointerPressed()) return;
  if (The<Colliders>().Raycast(gameCamera->ScreenPointToRay(input.PointerPosition()))) Log::Error("检测到鱼");
}

void UIPosition::Describe(Type<UIPosition>& type) { type.FIELD(UIPosition, gameCamera); }

void RegisterPointerHelpers(Types& types) {
  types.Add<EventTriggerListener, UIPosition>();
  DeclareRecord<CameraMoveEvent, float, float>(types)
      .FIELD(CameraMoveEvent, deltaPixelX)
      .FIELD(CameraMoveEvent, deltaPixelY);
  DeclareRecord<TouchStartEvent, float, float>(types).FIELD(TouchStartEvent, pos);
  DeclareRecord<TouchEndEvent, float, float, float, float>(types)
      .FIELD(TouchEndEvent, DeltaX)
      .FIELD(TouchEndEvent, DeltaY)
      .FIELD(TouchEndEvent, TouchStartTime)
      .FIELD(TouchEndEvent, TouchEndTime);
  DeclareRecord<KeyCodeEvent, Key>(types).FIELD(KeyCodeEvent, keyCode);
}

}  // namespace hall
