/*
 * Sorts system events by type and turns those of use into the engine's own, with positions
 * measured from the bottom left in drawn pixels. The translator remembers the mouse position,
 * which wheel events borrow, and the place of each finger from landing to lifting. Events must
 * therefore pass through one translator in the order in which they came.
 */
#include "engine/input/sdl_events.h"

#include <SDL_events.h>

#include <algorithm>
#include <utility>

namespace hall {
namespace {

// Several codes may share one key: a phone's back key arrives as Escape, and the keypad's Enter as
// Enter. A key that is not listed gives no event at all.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  for (const auto& [code, key] : kKeys) {
    if (code != event.keysym.sym) continue;
    // The Command key of a Mac, which SDL calls GUI, counts as control, so shortcuts need one test
    // on every desktop.
    return KeyEvent{.key = key,
                    .down = event.type == SDL_KEYDOWN,
                    .shift = (event.keysym.mod & KMOD_SHIFT) != 0,
                    .control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0};
  }
  return std::nullopt;
}

// The system counts from the top left; `share` is 0 to 1 across the window.
Vec2 ToScreen(Vec2 share, Vec2 screenSize) { return Vec2(share.x, 1 - share.y) * screenSize; }

}  // namespace

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& event, Vec2 windowSize,
                                                        Vec2 screenSize) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateMouse(event, windowSize, screenSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event, screenSize);
    case SDL_MOUSEWHEEL:
      // A turn that is purely sideways stands in for a vertical one with its sign changed: 1 to
      // the right becomes -1. The event itself is placed where the mouse was last seen.
      return WheelEvent{mouse_, event.wheel.preciseY != 0 ? event.wheel.preciseY : -event.wheel.preciseX};
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_TEXTEDITING: return CompositionEvent{event.edit.text, event.edit.start};
    default: return std::nullopt;
  }
}

std::optional<InputEvent> SdlEventTranslator::TranslateMouse(const SDL_Event& event, Vec2 windowSize,
                                                             Vec2 screenSize) {
  const bool moved = event.type == SDL_MOUSEMOTION;
  // The system repeats each touch as a mouse event, which would press everything twice.
  if ((moved ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return std::nullopt;
  // Other buttons are dropped before `mouse_` changes.
  if (!moved && event.button.button != SDL_BUTTON_LEFT) return std::nullopt;

  const Vec2 point = moved ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
  // With a window of 800 by 600 and a screen of 1600 by 1200, the point (200, 150) is the share
  // (0.25, 0.25) and becomes (400, 900). The lower bound of 1 prevents a division by zero when the
  // window has no size.
  mouse_ = ToScreen(point / glm::max(windowSize, Vec2(1)), screenSize);
  if (moved) return PointerEvent{PointerPhase::Move, mouse_, 0, event.motion.timestamp};
  return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, mouse_, 0,
                      event.button.timestamp};
}

std::optional<InputEvent> SdlEventTranslator::TranslateFinger(const SDL_Event& event, Vec2 screenSize) {
  // The reverse of the check for the mouse: a touch that SDL makes out of a mouse event has
  // already been heard as the mouse.
  if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
  const bool lands = event.type == SDL_FINGERDOWN;
  const std::optional<int64_t> id = event.tfinger.fingerId;
  // A landing finger looks for the first empty place, a finger already down for its own id. When
  // places 0 and 1 are taken and 0 lifts, the next finger gets 0 while the other stays 1. A finger
  // that finds no place on landing is ignored until it lifts, since its id is never stored.
  const auto slot = std::find(fingers_.begin(), fingers_.end(), lands ? std::nullopt : id);
  if (slot == fingers_.end()) return std::nullopt;

  // SDL gives touches as shares of the window already, so there is no window size to divide by.
  PointerEvent pointer{PointerPhase::Move, ToScreen({event.tfinger.x, event.tfinger.y}, screenSize),
                       static_cast<int>(slot - fingers_.begin()), event.tfinger.timestamp};
  if (lands) {
    *slot = id;
    pointer.phase = PointerPhase::Down;
  } else if (event.type == SDL_FINGERUP) {
    slot->reset();
    pointer.phase = PointerPhase::Up;
  }
  return pointer;
}

}  // namespace hall
