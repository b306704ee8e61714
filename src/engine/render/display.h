// The SDL window and its GL ES 3 context, or a context without any window. The main loop owns it,
// and at most one exists at a time. Events are not read here.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"

struct SDL_Window;

namespace hall {

// There is no display, or it cannot do GL ES 3.
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The largest size of `wanted`'s shape that fits in `room`: `wanted` itself when it fits already, or when the
// room is unknown (either side 0).
PixelSize FitWithin(PixelSize wanted, PixelSize room);

class Display {
 public:
  // A resizable window, whose size the Screen takes, made smaller to fit a smaller display. Throws
  // DisplayError.
  static std::unique_ptr<Display> OpenWindow(const std::string& title, int width, int height);
  // A context to capture pictures with; it leaves the Screen's size alone. Throws DisplayError.
  static std::unique_ptr<Display> OpenHidden();

  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

  // Gives the Screen the window's size; call it once a frame, after reading events.
  void FollowWindowSize() const;
  // Draws the world and shows it.
  void Present();

  // A position as SDL reports it for the mouse, as a screen point.
  Vec2 ToScreenPoint(int windowX, int windowY) const;
  SDL_Window* window() const { return window_; }

 private:
  Display() = default;
  void StartVideo();
  void Open(const std::string& title, int width, int height, unsigned flags);

  Ref<Renderer> renderer_;  // the one that holds things in this context
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace hall
