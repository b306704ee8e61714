// What a frame of a crowded sea costs on the client alone: 300 fish of every kind, 200 bullets from every
// seat and a steady stream of nets; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "engine/base/log.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::kBullets, bench::kFish, bench::kHurried;

constexpr int kFrames = 120;
// A net every other frame: thirty a second, as four players who all hit would make.
constexpr int kFramesPerNet = 2;
// Other programs only ever add to a time, so each frame of a round counts by its least time over the rounds.
constexpr int kRounds = 10;

constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.catchfish.steps"
  sandbox.catchfish { calm = true, luck = 0 }
  steps.sit_down(1)
)";

void Measure() {
  drive::Driver driver;
  FishingGame* game = &bench::CrowdedSea(driver, kSitDown, "catchfish", kFish, kFish, kHurried);

  const int weapons = game->setup().weapons->Count();
  // Long enough for the bullets to spread over the sea.
  for (int frame = 0; frame < kFrames; ++frame) {
    bench::TopUpBullets(*game, kBullets, weapons);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("fishing.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  bench::LeastFrames least(kFrames);
  size_t fewestBullets = kBullets;
  while (least.Wants(kRounds)) {
    {
      const auto core = least.Round([] { The<Renderer>().Prepare(); });
      for (int frame = 0; frame < kFrames; ++frame) {
        Volley& volley = game->bulletMgr().volley();
        if (frame % kFramesPerNet == 0 && !volley.bullets().empty())
          volley.Explode(*volley.bullets().front());
        bench::TopUpBullets(*game, kBullets, weapons);
        least.Time([&] { bench::ClientFrame(driver.stage()); });
        fewestBullets = std::min(fewestBullets, game->bulletMgr().volley().bullets().size());
      }
    }
    driver.stage().Step();
  }
  fmt::print("fishing.fish {}\n", game->sea().fishes().size());
  fmt::print("fishing.fewest_bullets_in_flight {}\n", fewestBullets);
  bench::PrintMilliseconds("fishing.frame", least.Mean());
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
