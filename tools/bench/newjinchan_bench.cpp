// What NewJinChan's busiest frame costs on the client alone: 300 fish, 200 bullets from six seats, and the
// lines of dots that each seat draws to the fish that it locks; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/log.h"
#include "games/fishing/newjinchan/seat.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::kBullets, bench::kCrowdSize, bench::kFish, bench::kFrames, bench::kHurried, bench::kMargin,
    bench::kRounds;

// The player at seat 0 and three house players; two more fill the last seats.
constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.newjinchan.steps"
  sign_in_as_guest()
  steps.sit_at(0)
  for n, seat in ipairs { 1, 5 } do
    push("NewJinChan", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iResultId = 10000, iAddPlayer = 1,
      stPlayer = { iPlayerID = 990000 + n, iSeat = seat, szNickName = "Ona" .. n, stChips = { iLongValue = 900000000 } } })
  end
  wait(0.5)
)";

int Seated(FishingGame& game) {
  return static_cast<int>(std::ranges::count_if(
      game.window()->seats(), [](const Ref<FishingSeat>& seat) { return seat && seat->playerData(); }));
}

int DotsDrawn(FishingGame& game) {
  int dots = 0;
  for (const Ref<FishingSeat>& seat : game.window()->seats()) {
    if (const auto* player = dynamic_cast<const NewJinChanPlayer*>(seat.get())) dots += player->lockDots();
  }
  return dots;
}

void Measure() {
  drive::Driver driver;
  FishingGame* game = &bench::CrowdedSea(driver, kSitDown, "newjinchan", kCrowdSize, kFish, kHurried);
  const int weapons = game->setup().weapons->Count();
  bench::LockFourFish(*game, kMargin);
  for (int frame = 0; frame < kFrames / 2; ++frame) {
    bench::TopUpBullets(*game, kBullets, weapons);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("newjinchan.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
  fmt::print("newjinchan.seats {}\n", Seated(*game));
  fmt::print("newjinchan.lock_dots {}\n", DotsDrawn(*game));

  const bench::LeastFrame least = bench::MeasureRounds(
      driver, *game, kRounds, kFrames, [&] { bench::LockFourFish(*game, kMargin); },
      [&] { bench::TopUpBullets(*game, kBullets, weapons); });
  fmt::print("newjinchan.fewest_fish {}\n", least.fewestFish);
  fmt::print("newjinchan.bullets_in_flight {}\n", game->bulletMgr().volley().bullets().size());
  bench::PrintMilliseconds("newjinchan.frame", least.milliseconds);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
