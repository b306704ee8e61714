// Turns the window system's events into plain input events. The window owns one translator.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/input/input_event.h"

union SDL_Event;

namespace hall {

class SdlEventTranslator {
 public:
  // `windowSize` is in the units of the system's mouse positions, `screenSize` in drawn pixels.
  // Gives nothing for an event that is not input, or that the client has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);

 private:
  std::optional<InputEvent> TranslateMouse(const SDL_Event& event, Vec2 windowSize, Vec2 screenSize);
  std::optional<InputEvent> TranslateFinger(const SDL_Event& event, Vec2 screenSize);

  // The system's ids of the fingers that are down; a finger's place here is its number.
  std::array<std::optional<int64_t>, kMaxFingers> fingers_;
  Vec2 mouse_{};
};

}  // namespace hall
