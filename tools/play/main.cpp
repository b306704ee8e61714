// `./hall run`: the sandbox on a thread of its own and the client in a window, ending together.
#include <cstdio>
#include <random>
#include <thread>

#include "app/client.h"
#include "app/window_loop.h"
#include "engine/base/registry.h"
#include "engine/platform/device.h"
#include "sandbox/device/device_forms.h"
#include "sandbox/features.h"
#include "sandbox/sandbox.h"

int main() {
  using namespace hall;
  try {
    Log::SetPrintLevel(LogLevel::Warn);
    sandbox::Sandbox servers({.content = Client::ContentFolder(), .seed = std::random_device()()});
    sandbox::AddFeatures(servers);
    Deployment settings = Deployment::Parse(servers.SettingsJson());
    const std::jthread serving([&](std::stop_token stop) { servers.Run(stop); });

    const Registry registry;
    sandbox::InstallDeviceForms();
    // Beside the content, so that sandbox play leaves nothing among a real deployment's data.
    The<Device>().SetDataFolder(Client::ContentFolder().parent_path() / "player");
    PlayInWindow(std::move(settings));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "hall-play: {}\n", error.what());
    return 1;
  }
}
