// hall-sandbox: the sandbox alone, on the real clock, until it is interrupted.
#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <span>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "sandbox/features.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {
namespace {

constexpr char kUsage[] = "usage: hall-sandbox [--seed N] [--content DIR]";

Options ParseOptions(std::span<char*> arguments) {
  Options options{.content = DefaultContentFolder(), .seed = Random().Bits()};
  if (arguments.size() % 2 != 0) throw std::invalid_argument(kUsage);
  for (size_t i = 0; i < arguments.size(); i += 2) {
    const std::string_view name = arguments[i];
    if (name == "--seed") {
      options.seed = std::stoull(arguments[i + 1]);
    } else if (name == "--content") {
      options.content = arguments[i + 1];
    } else {
      throw std::invalid_argument(kUsage);
    }
  }
  return options;
}

void Serve(Options options) {
  // Blocked before any thread starts, so that all of them leave these signals to sigwait.
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGINT);
  sigaddset(&endings, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  Sandbox sandbox(std::move(options));
  AddFeatures(sandbox);
  const TemporaryFolder folder;
  const std::filesystem::path settings = folder.path() / "settings.json";
  if (!ReplaceFile(settings, sandbox.SettingsJson())) throw std::runtime_error("cannot write the settings");
  fmt::print("seed {}\nsettings {}\nentrance {}\n", sandbox.options().seed, settings.string(),
             sandbox.entrance());
  std::fflush(stdout);

  const std::jthread servers([&](const std::stop_token& stop) { sandbox.Run(stop); });
  int signal = 0;
  sigwait(&endings, &signal);
}

}  // namespace
}  // namespace hall::sandbox

int main(int argc, char** argv) try {
  hall::sandbox::Serve(hall::sandbox::ParseOptions({argv + 1, argv + argc}));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 2;
}
