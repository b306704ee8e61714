// What a frame of a crowded sea costs on the client alone: 300 fish of every kind, 200 bullets from every
// seat and a steady stream of nets; and the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "app/client.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/bullet_manager.h"
#include "games/fishing/common/window/fishing_window.h"
#include "measures.h"
#include "resources/tables/fishing_rows.pb.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kFish = 300, kBullets = 200;
constexpr int kFrames = 120;
constexpr float kHurried = 2;
// A net every other frame: thirty a second, as four players who all hit would make.
constexpr int kFramesPerNet = 2;
// Other programs only ever add to a time, so the least of several rounds is the truest.
constexpr int kRounds = 10;

constexpr char kSitDown[] = R"(
  local steps = require "games.fishing.catchfish.steps"
  sandbox.catchfish { calm = true, luck = 0 }
  steps.sit_down(1)
)";

// Fish of the given ids that cross the sea slowly, from all over it, so that they stay in sight.
constexpr char kCrowd[] = R"(
  local kinds = {{ {} }}
  for n = 0, {} - 1 do
    local y = 60 + (n * 37) % 630
    local x = 40 + (n * 113) % 1250
    local leftward = n % 2 == 0
    sandbox.catchfish_spawn {{ id = kinds[n % #kinds + 1], from = {{ x, y }},
                               to = {{ leftward and -3000 or 4300, y }}, speed = 12 }}
  end
  wait(2)
)";

// Every kind but the boss, which swims a path of its own.
std::string KindsOfFish(const FishingSetup& setup) {
  std::string ids;
  for (int id = 0; const rows::FishRow* row = setup.FishRow(id); ++id) {
    if (row->ikind() != FishKind::kBoss) ids += fmt::format("{}, ", id);
  }
  return ids;
}

// Bullets in flight from each seated player, up to the number wanted, with every weapon in turn.
void TopUpBullets(FishingGame& game) {
  CFBulletMgr& bullets = game.bulletMgr();
  std::vector<const FishingSeat*> seated;
  for (const FishingSeat* seat : game.window()->seats()) {
    if (seat->playerData()) seated.push_back(seat);
  }
  int weapons = 0;
  while (game.setup().WeaponRow(weapons)) ++weapons;
  for (int n = static_cast<int>(bullets.volley().bullets().size()); n < kBullets; ++n) {
    const FishingSeat& player = *seated[static_cast<size_t>(n) % seated.size()];
    // Fanned out over the sea, away from the seat's edge.
    const float up = player.number() < 2 ? 1.0f : -1.0f;
    const float angle = up * (0.35f + 2.4f * static_cast<float>(n % 17) / 16);
    bullets.SpawnBullet(n % weapons, player.playerId(), angle, kNoFish);
  }
}

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void Measure() {
  drive::Driver driver;
  driver.Run(kSitDown, "sit down");
  FishingGame* game = FishingGame::Current();
  if (!game || !game->window()) throw std::runtime_error("the sea did not open");
  driver.Run(fmt::format(kCrowd, KindsOfFish(game->setup()), kFish), "crowd");
  if (std::ssize(game->sea().fishes()) < kFish) throw std::runtime_error("the crowd did not come");
  // Hurried fish cannot be hit, so the bullets stay in flight; their nets come at a steady rate instead.
  game->sea().ChangeAllFishPlaySpeed(kHurried);

  // Long enough for the bullets to spread over the sea.
  for (int frame = 0; frame < kFrames; ++frame) {
    TopUpBullets(*game);
    ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("fishing.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  double least = std::numeric_limits<double>::max();
  size_t fewestBullets = kBullets;
  for (int round = 0; round < kRounds; ++round) {
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      Volley& volley = game->bulletMgr().volley();
      if (frame % kFramesPerNet == 0 && !volley.bullets().empty()) volley.Explode(*volley.bullets().front());
      TopUpBullets(*game);
      total += Milliseconds([&] { ClientFrame(driver.stage()); });
      fewestBullets = std::min(fewestBullets, game->bulletMgr().volley().bullets().size());
    }
    least = std::min(least, total / kFrames);
    driver.stage().Step();
  }
  fmt::print("fishing.fish {}\n", game->sea().fishes().size());
  fmt::print("fishing.fewest_bullets_in_flight {}\n", fewestBullets);
  fmt::print("fishing.frame_cpu_ms {:.3f}\n", least);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
