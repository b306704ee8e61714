// From the start of a process to its first window on screen, against the sandbox on loopback: with an empty
// data folder, and again with the full one. The program runs itself as the client, in the real window loop,
// and times it by the wall clock.
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/client.h"
#include "app/window_loop.h"
#include "engine/base/files.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "measures.h"
#include "sandbox/features.h"
#include "sandbox/sandbox.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using bench::Median;

constexpr int kRounds = 5;
constexpr unsigned kPatienceSeconds = 30;

// Ends the process with the frame that has drawn the first window.
[[noreturn]] void BeTheClient(const std::string& settings, const std::string& dataFolder) {
  alarm(kPatienceSeconds);
  Log::SetPrintLevel(LogLevel::Fault);
  const Registry registry;
  The<Device>().SetDataFolder(dataFolder);
  const Tracked watcher;
  The<World>().frameEnded.Add(watcher, [] {
    if (!UIManager::Ins().CurrentOpenWinName().empty()) std::_Exit(EXIT_SUCCESS);
  });
  PlayInWindow(Deployment::Parse(settings));
  std::_Exit(EXIT_FAILURE);
}

double TimeAStart(std::string settings, std::string dataFolder) {
  std::string self = "/proc/self/exe";
  char* arguments[] = {self.data(), settings.data(), dataFolder.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t client = 0;
  int status = -1;
  if (posix_spawn(&client, self.c_str(), nullptr, nullptr, arguments, environ) == 0)
    waitpid(client, &status, 0);
  if (status != 0) throw std::runtime_error("the client did not reach its first window");
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Measure() {
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
  // Ahead of the machine's other programs, where the system allows it, and so are the sandbox's thread and
  // each client with all of its threads, which take the priority over: on a busy machine a start then waits
  // for no core, and its time is its own.
  const bench::OwnCore ahead;
  sandbox::Sandbox servers({.content = Client::ContentFolder()});
  sandbox::AddFeatures(servers);
  const std::string settings = servers.SettingsJson();
  const std::jthread serving([&](std::stop_token stop) { servers.Run(stop); });

  std::vector<double> cold, warm;
  for (int round = 0; round < kRounds; ++round) {
    const TemporaryFolder data;
    cold.push_back(TimeAStart(settings, data.path()));
    warm.push_back(TimeAStart(settings, data.path()));
  }
  fmt::print("startup.cold_s {:.3f}\nstartup.warm_s {:.3f}\n", Median(cold), Median(warm));
}

}  // namespace
}  // namespace hall

int main(int argc, char** argv) {
  try {
    if (argc == 3) hall::BeTheClient(argv[1], argv[2]);
    hall::Measure();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "startup_bench: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
