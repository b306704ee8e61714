// What a person does to the device, as plain data. The window makes these from the system's
// events and journeys make them directly; both hand them to `Input`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/math.h"

namespace hall {

// The keys that mean something beyond the text that they type.
enum class Key {
  None,
  Escape,
  Enter,
  Tab,
  Space,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  A,
  C,
  V,
  X,
};

// A third finger is counted, so that a pinch can tell it is no longer one.
inline constexpr int kMaxFingers = 3;

enum class PointerPhase { Down, Move, Up, Cancel };

// Positions are screen pixels, counted from the bottom left corner. The mouse is finger 0.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  Vec2 position{};
  int finger = 0;
  // The system's milliseconds when the person made it, where the window tells them.
  std::optional<uint32_t> madeAt{};
};

// `notches` is positive when the wheel turns away from the person, towards the start of a list.
struct WheelEvent {
  Vec2 position{};
  float notches = 0;
};

// A key that is held sends further `down` events at the system's repeat rate.
struct KeyEvent {
  Key key = Key::None;
  bool down = true;
  bool shift = false;
  bool control = false;
};

// Finished text, in UTF-8. It ends a composition.
struct TextEvent {
  std::string text;
};

// What an input method has so far, with its caret in characters. Empty text ends the composition.
struct CompositionEvent {
  std::string text;
  int caret = 0;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent>;

}  // namespace hall
