// Whether going to the games and back wears the client down: after a warm-up, a hundred round trips between
// the lobby and each game in turn, and what is left over afterwards in the engine's registries and in memory.
// The driver's own log of the trips is let go of after each, for it is no part of the client.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "app/client.h"
#include "core/base/app_facade.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine.h"
#include "measures.h"
#include "net/msg_registry.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

using bench::ResidentMegabytes;

constexpr int kWarmUpRounds = 2;  // each game, there and back
constexpr int kTrips = 100;
// The lobby comes and goes with marquees, toasts and their tweens, so each kind is counted at its lowest over
// a few seconds of play in it.
constexpr int kSettlingFrames = 180;

constexpr char kSetUp[] = R"(
  steps = require "app.steps"
  sign_in_as_guest()
  steps.dismiss_windows()
)";

// Into the game after the given number of trips, and back.
constexpr char kTrip[] = R"(
  local list = games()
  steps.enter_game(list[({} % #list) + 1])
  wait(1)
  steps.leave_game()
  steps.dismiss_windows()
)";

struct Census {
  static constexpr std::array<const char*, 5> kKinds{"scene_objects", "handlers", "roles", "tweens",
                                                     "timers"};

  std::array<size_t, kKinds.size()> counts{};

  static Census Now() {
    return {{The<World>().ObjectCount(),
             AGateNetManager::Instance().HandlerCount() + AGameNetMsgManager::Instance().HandlerCount(),
             facade().RoleCount(), Tween::LiveCount(),
             The<DelayedCalls>().Count() + The<Routines>().Count()}};
  }

  void KeepLeast(const Census& other) {
    for (size_t kind = 0; kind < counts.size(); ++kind)
      counts[kind] = std::min(counts[kind], other.counts[kind]);
  }
};

Census SettledCensus(drive::Driver& driver) {
  Census least{};
  least.counts.fill(std::numeric_limits<size_t>::max());
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    driver.stage().Step();
    least.KeepLeast(Census::Now());
  }
  return least;
}

void Measure() {
  drive::Driver driver;
  driver.Run(kSetUp, "soak");
  const int games = static_cast<int>(driver.Run("return #games()").AsInt());
  const auto travel = [&](int trip, const char* name) {
    driver.Run(fmt::format(kTrip, trip), name);
    driver.stage().journal().ForgetLines();
  };
  for (int trip = 0; trip < kWarmUpRounds * games; ++trip) travel(trip, "warm-up");
  const Census before = SettledCensus(driver);
  const double resident = ResidentMegabytes();

  int tables = 0;
  Tracked counter;
  The<Scenes>().loaded.Add(counter, [&](const std::string& scene) { tables += scene.starts_with("Game_"); });
  for (int trip = 0; trip < kTrips; ++trip) travel(trip, "trip");
  if (tables != kTrips) throw std::runtime_error(fmt::format("{} trips reached {} tables", kTrips, tables));
  const Census after = SettledCensus(driver);

  size_t leaked = 0;
  for (size_t kind = 0; kind < Census::kKinds.size(); ++kind) {
    const size_t more =
        after.counts[kind] > before.counts[kind] ? after.counts[kind] - before.counts[kind] : 0;
    fmt::print("soak.leaked_{} {}\n", Census::kKinds[kind], more);
    leaked += more;
  }
  fmt::print("soak.leaked_objects {}\n", leaked);
  fmt::print("soak.lobby_scene_objects {}\n", before.counts[0]);
  fmt::print("soak.rss_growth_mb {:.1f}\n", ResidentMegabytes() - resident);
  fmt::print("soak.round_trips {}\n", kTrips);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
