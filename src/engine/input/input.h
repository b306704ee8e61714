// Takes input events, and at the start of each frame routes them to the handlers under the pointer
// and to the focused object. It also keeps the frame's state for code that polls. One instance, in
// the registry. Screen points are pixels from the bottom left corner.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/input/input_event.h"
#include "engine/input/input_handler.h"

namespace hall {

enum class TouchPhase { Began, Moved, Still, Ended };

// A finger, or the mouse with its button down, during one frame.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  // Since the last frame.
};

class Input : public Tracked {
 public:
  // How far a pressed pointer moves, in design units, before it drags.
  static constexpr float kDragThreshold = 10;

  Input();

  // The event takes effect at the start of the next frame.
  void Push(InputEvent event);
  // Lets go of every finger and key without a click. The window's loss of the focus does this.
  void CancelAll();

  // The first finger or the mouse. A tap shorter than a frame counts as held for that frame. A press that is
  // spent on nothing (`Spends`) is neither held, pressed nor released, and is no touch.
  Vec2 PointerPosition() const { return fingers_[0].pointer.position; }
  bool IsPointerHeld() const { return !fingers_[0].spent && (fingers_[0].down || fingers_[0].landed); }
  bool WasPointerPressed() const { return !fingers_[0].spent && fingers_[0].landed; }
  bool WasPointerReleased() const { return !fingers_[0].spent && fingers_[0].lifted; }
  // What the first finger's press landed on, from the press to the next one: the topmost object under it
  // then, though it closed at once; null for nothing, and once the object is destroyed at the end of a frame.
  // A press belongs to it, wherever the finger is now.
  Object* PointerLandedOn() const { return fingers_[0].landedOn.get(); }
  // Counts the first finger's presses, so that a poller can tell a new one from the one that it saw.
  uint32_t PointerPresses() const { return fingers_[0].presses; }
  // In the order of the fingers. One that lifts is listed once more, as ended.
  std::span<const Touch> Touches() const { return touches_; }
  // This frame's turn of the wheel, in notches.
  float WheelDelta() const { return wheel_; }

  // A key that the focused object keeps for itself is neither held nor pressed.
  bool IsKeyHeld(Key key) const { return keysHeld_[static_cast<size_t>(key)]; }
  bool WasKeyPressed(Key key) const { return keysPressed_[static_cast<size_t>(key)]; }
  bool WasKeyReleased(Key key) const { return keysReleased_[static_cast<size_t>(key)]; }
  bool WasBackPressed() const { return WasKeyPressed(Key::Escape); }
  Event<> backPressed;

  // The object that a press at the point would reach; null when there is none.
  Object* TopAt(Vec2 screenPoint) const;
  // A press belongs to the screen it was made on: one that lands on an object that came after it was made
  // (a scene or a window that opened before the press was handled, or that no frame had shown yet when the
  // person pressed), or on one that has slid under it (`Slides`), is spent on nothing. Its release clicks
  // nothing either, and pollers do not see it.
  bool Spends(const Object& landedOn) const;
  // The window tells when each frame was shown, in the system's milliseconds, so that an event that tells
  // when it was made can be set beside the frames that the person had seen.
  void NoteShown(uint32_t milliseconds);
  // Every object with a collider at the point, topmost first.
  std::vector<Object*> AllAt(Vec2 screenPoint) const;
  // The middle of the object's collider, else its origin, on the screen.
  Vec2 ScreenPointOf(const Object& object) const;

  // The object that hears the keyboard; null for none. It loses the focus when it is deactivated.
  Object* focus() const;
  void SetFocus(Object* object);
  bool WantsText() const;
  // Where the caret is on the screen, so that an input method can put its window beside it.
  const Rect& caretArea() const { return caretArea_; }
  void SetCaretArea(const Rect& area) { caretArea_ = area; }

 private:
  static constexpr size_t kKeyCount = static_cast<size_t>(Key::X) + 1;

  struct Finger {
    Pointer pointer;
    Vec2 frameStart{};
    Ref<Object> pressed, hovered, dragged, landedOn;
    bool down = false;
    bool heard = false;    // The pressed object's handlers were told of the press.
    bool strayed = false;  // It has passed the drag threshold.
    bool dragging = false;
    bool landed = false, lifted = false;  // In this frame.
    bool spent = false;                   // The press, until its release, is spent on nothing.
    uint32_t presses = 0;
  };

  void BeginFrame();
  void ListTouches();

  void Handle(const PointerEvent& event);
  void Handle(const WheelEvent& event);
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  void Handle(const CompositionEvent& event);

  void Press(Finger& finger, const PointerEvent& event);
  void Move(Finger& finger);
  void Release(Finger& finger, bool mayClick);
  void OfferDrag(Finger& finger);
  void Hover(Finger& finger, Object* object);

  struct Queued {
    InputEvent event;
    uint64_t arrivals;  // Colliders::Arrivals as it was pushed.
  };
  struct Shown {
    uint32_t milliseconds;
    uint64_t frames;  // World::FramesShown then.
  };
  static constexpr size_t kShownKept = 32;

  bool SpentOn(const Object* landedOn, const PointerEvent& event) const;

  std::vector<Queued> queue_;
  uint64_t handlingArrivals_ = 0;  // Of the event being handled.
  std::vector<Shown> shown_;       // The latest frames' showings, oldest first.
  std::array<Finger, kMaxFingers> fingers_;
  std::vector<Touch> touches_;
  float wheel_ = 0;
  std::bitset<kKeyCount> keysHeld_, keysPressed_, keysReleased_;
  Ref<Object> focus_;
  Rect caretArea_{};
};

}  // namespace hall
