// What CatchBird's busiest frame costs on the client alone: 300 birds beating their wings, 200 bullets, and
// four cannons that strike their locked birds with bolts; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/base/log.h"
#include "games/fishing/common/view/decorations.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kBirds = 300, kBullets = 200;
constexpr int kCrowdSize = kBirds + 20;
constexpr int kFrames = 180;
constexpr int kRounds = 8;
constexpr float kHurried = 2;
constexpr float kMargin = 300;

constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.catchbird.steps"
  sandbox.catchbird { calm = true, luck = 0 }
  steps.sit_down(1)
  -- A fourth player, so that every seat has a cannon that locks.
  push("CatchBird", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iResultId = 10000, iAddPlayer = 1,
    stPlayer = { iPlayerID = 990001, iSeat = 1, szNickName = "Ona", stChips = { iLongValue = 900000000 } } })
  wait(0.5)
)";

void Measure() {
  drive::Driver driver;
  FishingGame* game = &bench::CrowdedSea(driver, kSitDown, "catchbird", kCrowdSize, kBirds, kHurried);
  const int weapons = game->setup().weapons->Count();
  bench::LockFourFish(*game, kMargin);
  for (int frame = 0; frame < kFrames / 2; ++frame) {
    bench::TopUpBullets(*game, kBullets, weapons);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("catchbird.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
  const auto bolts = game->window()->object().GetComponentsInChildren<LightningBolt>();
  fmt::print("catchbird.bolts_drawn {}\n", std::ranges::count_if(bolts, [](const LightningBolt* bolt) {
               return bolt->object().activeInHierarchy();
             }));

  double least = std::numeric_limits<double>::max();
  size_t fewestBirds = game->sea().fishes().size();
  for (int round = 0; round < kRounds; ++round) {
    bench::LockFourFish(*game, kMargin);
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      bench::TopUpBullets(*game, kBullets, weapons);
      total += Milliseconds([&] { bench::ClientFrame(driver.stage()); });
    }
    fewestBirds = std::min(fewestBirds, game->sea().fishes().size());
    least = std::min(least, total / kFrames);
    driver.stage().Step();
  }
  fmt::print("catchbird.fewest_birds {}\n", fewestBirds);
  fmt::print("catchbird.bullets_in_flight {}\n", game->bulletMgr().volley().bullets().size());
  fmt::print("catchbird.frame_cpu_ms {:.3f}\n", least);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
