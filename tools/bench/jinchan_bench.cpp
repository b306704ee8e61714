// What JinChan's busiest frame costs on the client alone: 300 fish, and 200 bullets in flight that four seats
// fired at the fish that they lock, with the bursts of those that arrive; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::kBullets, bench::kCrowdSize, bench::kFish, bench::kFrames, bench::kHurried, bench::KeepLocked,
    bench::kRounds, bench::LockFish;

constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.jinchan.steps"
  sandbox.jinchan { calm = true, luck = 0 }
  steps.sit_down(1)
  -- A fourth player, so that every seat fires.
  push("JinChan", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iResultId = 10000, iAddPlayer = 1,
    stPlayer = { iPlayerID = 990001, iSeat = 1, szNickName = "Ona", stChips = { iLongValue = 900000000 } } })
  wait(0.5)
)";

void Measure() {
  drive::Driver driver;
  FishingGame* game = &bench::CrowdedSea(driver, kSitDown, "jinchan", kCrowdSize, kFish, kHurried);
  const int weapons = game->setup().weapons->Count();
  std::vector<int64_t> locked = LockFish(*game);
  for (int frame = 0; frame < kFrames / 2; ++frame) {
    KeepLocked(*game, locked, weapons, kBullets);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("jinchan.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  const bench::LeastFrame least = bench::MeasureRounds(
      driver, *game, kRounds, kFrames, [&] { locked = LockFish(*game); },
      [&] { KeepLocked(*game, locked, weapons, kBullets); });
  const auto& bullets = game->bulletMgr().volley().bullets();
  fmt::print("jinchan.fewest_fish {}\n", least.fewestFish);
  fmt::print("jinchan.bullets_in_flight {}\n", bullets.size());
  fmt::print("jinchan.locked_bullets {}\n", std::ranges::count_if(bullets, [](const auto& bullet) {
               return bullet->lockFishGID() != kNoFish;
             }));
  bench::PrintMilliseconds("jinchan.frame", least.milliseconds);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
