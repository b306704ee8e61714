// The base of every component that answers to the pointer or the keyboard. `Input` calls the
// enabled handlers of the object whose collider is hit, or which has the focus.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace hall {

class Camera;

// A finger, or the mouse, as handlers see it. Positions are screen pixels from the bottom left.
struct Pointer {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};  // Since the last event.
  Vec2 pressPosition{};
  Ref<Camera> camera;  // The one through which the pressed object is seen.

  // Where the pointer, or another screen point, meets the object's plane, in the object's units.
  Vec2 LocalPosition(const Object& object) const { return ToLocal(object, position); }
  Vec2 ToLocal(const Object& object, Vec2 screenPoint) const;
};

class InputHandler : public Component {
 public:
  // A tap is a press, a release, then a click. There is no click after a drag that some handler
  // took, or when the release is over something else.
  virtual void OnPress(const Pointer&) {}
  virtual void OnRelease(const Pointer&) {}
  virtual void OnClick(const Pointer&) {}

  // While one handler says so, none on its object hears of presses and clicks.
  virtual bool RefusesTaps() const { return false; }

  // The pointer comes over the object, or leaves it. A drag that an ancestor takes is a leaving.
  virtual void OnEnter(const Pointer&) {}
  virtual void OnExit(const Pointer&) {}

  // A press on this object or on anything below it.
  virtual void OnPressWithin(const Pointer&) {}

  // Once a pressed pointer has moved a little, the drag goes to the nearest object, from the
  // pressed one upwards, that has a handler who takes it. All of that object's handlers hear it.
  virtual bool TakesDrag(const Pointer&) const { return false; }
  virtual void OnDragBegin(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}

  // The wheel goes upwards from the object under the pointer until a handler answers true.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // A press gives its object the focus, before `OnPress`; a press on nothing takes it away.
  virtual void OnFocus(bool /*gained*/) {}
  // True while the focused handler wants the system's text input (and screen keyboard) switched on.
  virtual bool WantsText() const { return false; }
  // Only key-down events come here. True keeps the key from everyone else, the back key included.
  virtual bool OnKey(const KeyEvent&) { return false; }
  virtual void OnText(const std::string& /*text*/) {}
  virtual void OnComposition(const CompositionEvent&) {}
};

}  // namespace hall
