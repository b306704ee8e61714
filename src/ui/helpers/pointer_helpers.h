// Small components and records about the pointer and the keys.
#pragma once

#include "engine/base/event.h"
#include "engine/input/input_handler.h"

namespace hall {

// Relays what the pointer does on its object, each time with that object.
class EventTriggerListener : public InputHandler {
 public:
  using VoidDelegate = Event<Object*>;

  VoidDelegate onClick, onDown, onEnter, onExit, onUp;
  // When the object gets the focus, and in each frame that it has it.
  VoidDelegate onSelect, onUpdateSelect;
  // While either has a listener, the object takes drags.
  VoidDelegate onEndDrag, onBeginDrag;

  // The object's listener. It is added, with a collider, when there is none.
  static EventTriggerListener& Get(Object& go);

  void OnClick(const Pointer&) override { onClick.Emit(&object()); }
  void OnPress(const Pointer&) override { onDown.Emit(&object()); }
  void OnEnter(const Pointer&) override { onEnter.Emit(&object()); }
  void OnExit(const Pointer&) override { onExit.Emit(&object()); }
  void OnRelease(const Pointer&) override { onUp.Emit(&object()); }
  bool TakesDrag(const Pointer&) const override { return !onBeginDrag.Empty() || !onEndDrag.Empty(); }
  void OnDragBegin(const Pointer&) override { onBeginDrag.Emit(&object()); }
  void OnDragEnd(const Pointer&) override { onEndDrag.Emit(&object()); }
  void OnFocus(bool gained) override;

  static void Describe(Type<EventTriggerListener>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

// A probe that logs whether a press meets a collider, as its camera sees it.
class UIPosition : public Component {
 public:
  Ref<Camera> gameCamera;

  static void Describe(Type<UIPosition>& type);

 protected:
  void OnUpdate() override;
};

struct CameraMoveEvent {
  static constexpr int eventId = 1001;
  float deltaPixelX = 0, deltaPixelY = 0;
};

struct TouchStartEvent {
  static constexpr int eventId = 1002;
  Vec2 pos{0};
};

struct TouchEndEvent {
  static constexpr int eventId = 1003;
  float DeltaX = 0, DeltaY = 0, TouchStartTime = 0, TouchEndTime = 0;
};

struct KeyCodeEvent {
  static constexpr int eventId = 1004;
  Key keyCode{};
};

// Describes all of these. Scripts make a record with its `New`, from its fields in order.
void RegisterPointerHelpers(Types& types);

}  // namespace hall
