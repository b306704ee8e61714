// What SeaKing's busiest frame costs on the client alone: 300 fish, 200 bullets, four cannons that strike
// their locked fish with lines, and the 129 lines of a wide lightning; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/view/decorations.h"
#include "lobby/data/account_util.h"
#include "measures.h"
#include "protocol/games/fishing.pb.h"
#include "sea_frames.h"

namespace hall {
namespace {

using bench::kBullets, bench::kFish, bench::kFrames, bench::kHurried, bench::kMargin, bench::kRounds;

// A little over the wanted crowd, for the fish that each wide lightning takes.
constexpr int kCrowdSize = kFish + 40;
constexpr int kStruck = 3;

constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.seaking.steps"
  sandbox.seaking { calm = true, luck = 0 }
  steps.sit_down(1)
  -- A fourth player, so that every seat has a cannon that locks.
  push("SeaKing", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", { iResultId = 10000, iAddPlayer = 1,
    stPlayer = { iPlayerID = 990001, iSeat = 1, szNickName = "Ona", stChips = { iLongValue = 900000000 } } })
  wait(0.5)
)";

std::vector<SeaFish*> InSight(FishingGame& game) { return bench::InSight(game, kMargin); }
void LockFourFish(FishingGame& game) { bench::LockFourFish(game, kMargin); }

// The wide lightning takes a few fish that no cannon has locked.
void StrikeWide(FishingGame& game) {
  const std::vector<SeaFish*> fish = InSight(game);
  pb::CatchFish_RemoveFishRes push;
  push.set_iplayerid(AccountUtil::UserID());
  push.set_tag(BuffTag::kWideLightning);
  for (size_t n = 4; n < std::min(fish.size(), size_t{4 + kStruck}); ++n) {
    pb::CatchFish_CatchInfo& info = *push.add_listcatch();
    info.set_fishgid(fish[n]->gid());
    info.set_getchip(1000);
  }
  game.DeleteFish(push);
}

void Measure() {
  drive::Driver driver;
  FishingGame* game = &bench::CrowdedSea(driver, kSitDown, "seaking", kCrowdSize, kFish, kHurried);
  const int weapons = game->setup().weapons->Count();
  LockFourFish(*game);
  StrikeWide(*game);

  for (int frame = 0; frame < kFrames / 2; ++frame) {
    bench::TopUpBullets(*game, kBullets, weapons);
    bench::ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("seaking.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
  const auto lines = game->window()->object().GetComponentsInChildren<LightningBolt>();
  fmt::print("seaking.lines_drawn {}\n", std::ranges::count_if(lines, [](const LightningBolt* line) {
               return line->object().activeInHierarchy();
             }));

  // A round is as long as a lightning line lasts.
  const bench::LeastFrame least = bench::MeasureRounds(
      driver, *game, kRounds, kFrames,
      [&] {
        LockFourFish(*game);
        StrikeWide(*game);
      },
      [&] { bench::TopUpBullets(*game, kBullets, weapons); });
  fmt::print("seaking.fewest_fish {}\n", least.fewestFish);
  fmt::print("seaking.bullets_in_flight {}\n", game->bulletMgr().volley().bullets().size());
  bench::PrintMilliseconds("seaking.frame", least.milliseconds);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
