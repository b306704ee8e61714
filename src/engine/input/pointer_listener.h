// Lets code hear the pointer on any object, without a component of its own:
//
//   OnTap(*this, closeBtn, [this] { Hide(); });
#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/input/input_handler.h"
#include "engine/scene/object_arg.h"

namespace hall {

class PointerListener : public InputHandler {
 public:
  Event<> onClick;
  Event<bool> onPress;  // True for the press, false for the release.
  Event<bool> onHover;  // True on entering, false on leaving.
  Event<bool> onFocus;
  // While any of these three has a listener, the object takes drags.
  Event<> onDragBegin;
  Event<Vec2> onDrag;  // The step, in screen pixels.
  Event<> onDragEnd;

  // The object's listener. It is added, with a collider, when there is none.
  static PointerListener& Of(Object& object);

  // The pointer as it was at the latest event.
  const Pointer& pointer() const { return pointer_; }

  void OnPress(const Pointer& pointer) override { Relay(pointer, onPress, true); }
  void OnRelease(const Pointer& pointer) override { Relay(pointer, onPress, false); }
  void OnClick(const Pointer& pointer) override { Relay(pointer, onClick); }
  void OnEnter(const Pointer& pointer) override { Relay(pointer, onHover, true); }
  void OnExit(const Pointer& pointer) override { Relay(pointer, onHover, false); }
  bool TakesDrag(const Pointer& pointer) const override;
  void OnDragBegin(const Pointer& pointer) override { Relay(pointer, onDragBegin); }
  void OnDrag(const Pointer& pointer) override { Relay(pointer, onDrag, pointer.delta); }
  void OnDragEnd(const Pointer& pointer) override { Relay(pointer, onDragEnd); }
  void OnFocus(bool gained) override { onFocus.Emit(gained); }

  static void Describe(Type<PointerListener>& type);

 private:
  template <class... Args>
  void Relay(const Pointer& pointer, Event<Args...>& event, Args... args) {
    pointer_ = pointer;
    event.Emit(args...);
  }

  Pointer pointer_;
};

// Each replaces the handler that it set before on that object, so a window may bind whenever it
// shows. The target is an object or any of its components; a missing one is a fault.
void OnTap(Tracked& owner, ObjectArg target, Action handler);
void OnPressChange(Tracked& owner, ObjectArg target, std::function<void(bool down)> handler);
void OnDragStep(Tracked& owner, ObjectArg target, std::function<void(Vec2 pixels)> handler);
void ClearTap(ObjectArg target);

}  // namespace hall
