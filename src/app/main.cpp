// The client as an operator ships it.
#include <cstdio>
#include <string_view>
#include <vector>

#include "app/features.h"
#include "app/window_loop.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/type.h"
#include "engine/platform/device.h"

namespace hall {
namespace {

int Main(const std::vector<std::string_view>& arguments) {
  // Comes before the first The<...>() call and outlives PlayInWindow, so the client is gone before
  // the registry is destroyed.
  const Registry registry;
  // Prints the schema from registration alone; it needs no settings, data folder or window.
  if (arguments.size() == 1 && arguments[0] == "--describe") {
    RegisterFeatures();
    fmt::print("{}\n", ToJson(The<Types>().Schema()));
    return 0;
  }
  if (arguments.size() != 2 || arguments[0] != "--settings") {
    fmt::print(stderr,
               "game-hall --settings FILE   play, with the deployment settings in FILE\n"
               "game-hall --describe        list the components and their fields, as JSON\n");
    return 2;
  }
  const auto settings = ReadFile(arguments[1]);
  if (!settings) throw std::runtime_error(fmt::format("cannot read {}", arguments[1]));
  // Has to precede PlayInWindow, because the Client constructor sweeps leftovers out of the data
  // folder.
  The<Device>().SetDataFolder(Device::UserDataFolder());
  PlayInWindow(Deployment::Parse(*settings));
  return 0;
}

}  // namespace
}  // namespace hall

int main(int argc, char** argv) {
  // What Main throws, such as for an unreadable file or an unknown setting, ends here as one line
  // and exit code 1; wrong arguments give 2.
  try {
    return hall::Main({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "game-hall: {}\n", error.what());
    return 1;
  }
}
