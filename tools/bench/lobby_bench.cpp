// What the lobby costs: a frame of the main page, its draw calls, its memory, and the opening of its windows.
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/client.h"
#include "engine/base/heap.h"
#include "engine/base/log.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "measures.h"
#include "resources/tables/table_manager.h"
#include "resources/tables/unlock_rows.pb.h"
#include "sandbox/features.h"
#include "sandbox/sandbox.h"
#include "tools/drive/driver.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using bench::Milliseconds;
using bench::ResidentMegabytes;

constexpr int kFrames = 120;
// Five seconds of a window's frames, as a player's window runs them.
constexpr int kShownFrames = 300;
constexpr int kRounds = 10;
constexpr int kOpeningRounds = 3;

// Those that the main page's buttons open.
constexpr const char* kWindows[] = {
    "PlayerInfo",    "Recharge",      "SystemSetting",  "Emails",
    "Friend",        "Ranking",       "chatWorld",      "BankWindow",
    "Notice",        "Task",          "QRCodeWindow",   "EventsWindow",
    "UnlimitWindow", "GoldPigWindow", "SevenDayWindow", "RotatePlateWindow",
};

// All of a frame but the GL calls.
void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

bench::Clocked FrameMilliseconds(drive::Stage& stage) {
  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    {
      const auto core = least.Round([] { The<Renderer>().Prepare(); });
      for (int frame = 0; frame < kFrames; ++frame) least.Time([&] { ClientFrame(stage); });
    }
    stage.Step();
  }
  return least.Mean();
}

// What `measure` gives in a process of its own, since what one measure frees would hide as much of the next's
// memory.
double InChild(const char* what, auto measure) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe");
  double megabytes = 0;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    try {
      megabytes = measure();
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}: {}\n", what, error.what());
      _exit(EXIT_FAILURE);
    }
    _exit(write(ends[1], &megabytes, sizeof megabytes) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  const bool measured = read(ends[0], &megabytes, sizeof megabytes) == sizeof megabytes;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!measured) throw std::runtime_error(fmt::format("{} did not open", what));
  return megabytes;
}

// Each frame drawn into the window and shown, then finished, as showing it in a window on the screen
// finishes it: the software GL would otherwise keep frames in flight, more of them the busier the machine.
void Show(Display& display) {
  display.Present();
  glFinish();
}

// With the heap kept as the client keeps it, a window that shows nothing for as long.
double EmptyWindowMegabytes() {
  return InChild("the empty window", [] {
    KeepHeapCompact();
    const Registry registry;
    const auto display = Display::OpenHidden();
    for (int frame = 0; frame < kShownFrames; ++frame) Show(*display);
    return ResidentMegabytes();
  });
}

// The sandbox on the real clock, in a process of its own, until the bench ends.
class SandboxProcess {
 public:
  SandboxProcess() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      close(ends[0]);
      Serve(ends[1]);
    }
    close(ends[1]);
    char received[256] = {};
    size_t length = 0;
    for (ssize_t got = 1; got > 0 && length < sizeof received - 1; length += static_cast<size_t>(got))
      got = read(ends[0], received + length, sizeof received - 1 - length);
    close(ends[0]);
    entrance_.assign(received, std::min(length, sizeof received - 1));
    if (entrance_.empty()) throw std::runtime_error("the sandbox did not start");
  }
  ~SandboxProcess() {
    kill(child_, SIGTERM);
    waitpid(child_, nullptr, 0);
  }
  SandboxProcess(const SandboxProcess&) = delete;
  SandboxProcess& operator=(const SandboxProcess&) = delete;

  const std::string& entrance() const { return entrance_; }

 private:
  [[noreturn]] static void Serve(int reply) {
    sandbox::Sandbox sandbox({.content = sandbox::DefaultContentFolder(), .seed = 1});
    sandbox::AddFeatures(sandbox);
    const std::string entrance = sandbox.entrance();
    if (write(reply, entrance.data(), entrance.size()) != std::ssize(entrance)) _exit(EXIT_FAILURE);
    close(reply);
    sandbox.Run(std::stop_token{});
    _exit(EXIT_SUCCESS);
  }

  pid_t child_ = -1;
  std::string entrance_;
};

// The client alone, signed in as a guest and settled in the lobby, against a sandbox in another process; then
// its window's frames, each stepped, drawn and shown in its time, as the window's loop runs them.
double LobbyMegabytes(const std::string& entrance) {
  return InChild("the lobby", [&] {
    drive::Driver driver({.entrance = entrance});
    driver.Run("sign_in_as_guest() wait(2)");
    const auto display = Display::OpenHidden();
    const auto frameTime = std::chrono::microseconds(std::micro::den / 60);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kShownFrames; ++frame) {
      driver.stage().client().Step(drive::kFrameSeconds, [&] { Show(*display); });
      std::this_thread::sleep_until(next += frameTime);
    }
    return ResidentMegabytes();
  });
}

// From the call to the end of the window's first frame, the first time that it opens after a start.
void TimeOpenings(drive::Driver& driver, std::map<std::string, bench::Clocked>& least) {
  for (const char* key : kWindows) {
    if (std::ranges::count(tables().a_openModule.getLstItems(), key, &rows::OpenModule::szmodulekey) == 0)
      continue;
    const bench::Clocked time = [&] {
      const bench::OwnCore core;
      return Milliseconds([&] {
        UIManager::Ins().Show(key);
        ClientFrame(driver.stage());
      });
    }();
    bench::Clocked& known = least.try_emplace(key, time).first->second;
    known = std::min(known, time);
    driver.Run("wait(0.5)");
    UIManager::Ins().Hide(key, true);
  }
}

void Measure() {
  {
    const SandboxProcess sandbox;
    const double empty = EmptyWindowMegabytes();
    fmt::print("lobby.rss_over_empty_mb {:.1f}\n", LobbyMegabytes(sandbox.entrance()) - empty);
  }
  std::map<std::string, bench::Clocked> openings;
  for (int round = 0; round < kOpeningRounds; ++round) {
    drive::Driver driver;
    driver.Run("sign_in_as_guest() wait(2)");
    if (round == 0) {
      The<Renderer>().Capture();
      fmt::print("lobby.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
      bench::PrintMilliseconds("lobby.frame", FrameMilliseconds(driver.stage()));
    }
    TimeOpenings(driver, openings);
  }
  bench::Clocked slowest;
  for (const auto& [key, time] : openings) slowest = std::max(slowest, time);
  fmt::print("lobby.windows_opened {}\n", openings.size());
  fmt::print("lobby.slowest_window_open_ms {:.2f}\nlobby.slowest_window_open_wall_ms {:.2f}\n", slowest.cpu,
             slowest.wall);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
