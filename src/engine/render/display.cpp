/*
 * Opens a visible or hidden SDL window with an OpenGL ES context, presents frames in it and takes
 * it down. Both ways of opening start SDL's video and then share Open. Each step notes what it
 * acquired in a member, so that when a later one throws, the destructor undoes just what was done.
 */
#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <vector>

#include "engine/base/registry.h"
#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace hall {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;
constexpr int kDepthBits = 24;

[[noreturn]] void Fail(std::string_view what) {
  throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

// SDL falls back on a driver that shows nothing when it finds no display. That is fine only when asked for.
bool FellBackUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// Mesa unloads its driver with the last context, but leaves the driver's tables behind. Kept loaded, the
// driver reuses them for the next context, and a leak checker can tell whose they are.
void KeepDriverLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    // Returning 0 goes on to the next library; any other value would end the walk.
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& path : libraries) {
    // NOLOAD only finds a library that is already loaded, and NODELETE then keeps it for the life
    // of the process.
    if (path.ends_with("_dri.so")) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

// What the window may take of the first display, without the desktop's panels.
PixelSize Room() {
  SDL_Rect usable{};
  // On failure the room is 0 by 0, which FitWithin takes as no limit.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {};
  return {usable.w, usable.h};
}

}  // namespace

PixelSize FitWithin(PixelSize wanted, PixelSize room) {
  if (room.width <= 0 || room.height <= 0) return wanted;
  if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
  // The tighter side sets the scale for both: 1600 by 900 in a room of 800 by 800 takes min(0.5,
  // 0.89) and becomes 800 by 450. A very thin shape still keeps one pixel.
  const double scale = std::min(double(room.width) / wanted.width, double(room.height) / wanted.height);
  return {std::max(1, int(wanted.width * scale)), std::max(1, int(wanted.height * scale))};
}

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, int width, int height) {
  The<Renderer>().ReleaseContext();
  std::unique_ptr<Display> display(new Display);
  display->StartVideo();
  if (FellBackUnseen()) throw DisplayError("There is no display to open a window on");
  const PixelSize size = FitWithin({width, height}, Room());
  display->Open(title, size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Set only after Open has succeeded; if that throws, the destructor finds no renderer to
  // release.
  display->renderer_ = &The<Renderer>();
  SDL_SetWindowMinimumSize(display->window_, kSmallestWidth, kSmallestHeight);
  // Acts on the current context, so it must follow Open.
  SDL_GL_SetSwapInterval(1);
  display->FollowWindowSize();
  return display;
}

std::unique_ptr<Display> Display::OpenHidden() {
  std::unique_ptr<Display> display(new Display);
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  display->StartVideo();
  // The driver is chosen as video starts, so the hint has done its work. Left in place, it would
  // make FellBackUnseen take a later offscreen driver as asked for.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  const Screen& screen = The<Screen>();
  display->Open({}, screen.width(), screen.height(), SDL_WINDOW_HIDDEN);
  return display;
}

void Display::StartVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  videoStarted_ = true;
}

void Display::Open(const std::string& title, int width, int height, unsigned flags) {
  // SDL reads these attributes when it creates the window and the context, so they are set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             flags | SDL_WINDOW_OPENGL);
  if (!window_) Fail("The window cannot be opened");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3.0 is not available");
  KeepDriverLoaded();
  if (const auto* name = glGetString(GL_RENDERER))
    The<Device>().facts.graphicsName = reinterpret_cast<const char*>(name);
}

Display::~Display() {
  // The renderer lets go while its context still exists; then context, window and video go in the
  // reverse of the order they came. A hidden display that has never presented has no renderer
  // here.
  if (renderer_) renderer_->ReleaseContext();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::FollowWindowSize() const {
  int width = 0, height = 0;
  // Pixels, which can outnumber the window's own units on a dense display.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  The<Screen>().Resize(width, height);
}

void Display::Present() {
  // A restart replaces the renderer while the window stays.
  renderer_ = &The<Renderer>();
  // Tested only after the renderer is noted, so that the destructor releases the present one even
  // if the window stays minimized.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) return;
  renderer_->Draw();
  SDL_GL_SwapWindow(window_);
}

Vec2 Display::ToScreenPoint(int windowX, int windowY) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // Turns y to count up from the bottom, then scales by shares of the window. In a window of 800
  // by 600 with a Screen of 1600 by 1200, (200, 150) becomes (0.25, 0.75) and then (400, 900). A
  // side of 0 counts as 1, to avoid dividing by zero.
  return Vec2(windowX, height - windowY) / Vec2(std::max(width, 1), std::max(height, 1)) *
         The<Screen>().size();
}

}  // namespace hall
