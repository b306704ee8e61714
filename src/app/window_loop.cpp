/*
 * Runs the client against an SDL window and the steady clock. A round of the loop passes the
 * window's events on as input or as background and focus changes, steps the client, which draws
 * through the callback, and sleeps until the next frame is due. Once the device's quit flag is set
 * the loop ends, and the client is told to quit after it.
 */
#include "app/window_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/client.h"
#include "engine/audio/speaker.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/platform/device.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace hall {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWindowWidth = 1334;
constexpr int kWindowHeight = 750;
constexpr int kUsualFrameRate = 60;

class WindowLoop {
 public:
  explicit WindowLoop(Deployment settings)
      : display_(Display::OpenWindow("Game Hall", kWindowWidth, kWindowHeight)),
        client_(std::move(settings)) {
    The<Speaker>().Open();
  }

  void Run() {
    for (auto last = Clock::now(); !client_.WantsToQuit();) {
      const auto now = Clock::now();
      display_->FollowWindowSize();
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      FollowKeyboardFocus();
      client_.Step(std::chrono::duration<float>(now - last).count(), [this] { display_->Present(); });
      The<Input>().NoteShown(SDL_GetTicks());
      // In the background `last` stands still, so the first step after the return is given the
      // whole absence: last counted at 10 s and restored at 70 s, it gets 60 seconds.
      if (!client_.inBackground()) last = now;
      // With no positive target the rate is 60, a frame of 1000000 / 60 = 16666 microseconds. It
      // is counted from the start of the round, so the work done in it shortens the sleep.
      const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kUsualFrameRate;
      std::this_thread::sleep_until(now + std::chrono::microseconds(std::micro::den / rate));
    }
    client_.Quit();
  }

 private:
  void Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) The<Device>().quitRequested = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindow(event.window);
    int width = 0, height = 0;
    SDL_GetWindowSize(display_->window(), &width, &height);
    if (auto input = translator_.Translate(event, Vec2(width, height), The<Screen>().size())) {
      The<Input>().Push(*std::move(input));
    }
  }

  // A minimised window is the desktop's background.
  void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return client_.SetInBackground(true);
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: return client_.SetInBackground(false);
      case SDL_WINDOWEVENT_FOCUS_LOST: return The<World>().ReportFocus(false);
      case SDL_WINDOWEVENT_FOCUS_GAINED: return The<World>().ReportFocus(true);
    }
  }

  // The system's input method is on only while a field takes text, and shows its candidates at the caret.
  void FollowKeyboardFocus() const {
    const Input& input = The<Input>();
    if (!input.WantsText()) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      return;
    }
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    const Rect caret = input.caretArea();
    // SDL counts y from the top, the caret from the bottom: on a screen 750 high, a caret at y 100
    // and 30 high has its top at 750 - 130 = 620.
    SDL_Rect area{static_cast<int>(caret.x), static_cast<int>(The<Screen>().size().y - caret.Max().y),
                  static_cast<int>(caret.width), static_cast<int>(caret.height)};
    SDL_SetTextInputRect(&area);
  }

  // Declared before client_, so the window exists while the client is constructed and is still
  // there while it is destroyed.
  std::unique_ptr<Display> display_;
  Client client_;
  SdlEventTranslator translator_;
};

}  // namespace

void PlayInWindow(Deployment settings) { WindowLoop(std::move(settings)).Run(); }

}  // namespace hall
