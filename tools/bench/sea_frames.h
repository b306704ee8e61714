// What the benchmarks of the fishing games share: a crowd of fish that cross the sea slowly, bullets topped
// up from every seat, and a frame of the client alone.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/client.h"
#include "engine/render/renderer.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/bullet_manager.h"
#include "games/fishing/common/window/fishing_window.h"
#include "measures.h"
#include "resources/tables/fishing_rows.pb.h"
#include "tools/drive/driver.h"

namespace hall::bench {

// The sea that the benchmarks fill: a crowd a little larger than the fish counted, for those that leave or
// are taken, hurried so that no bullet can hit them, and the bullets kept in flight; locks go to fish well
// inside the sea. A round is that many frames, and each of its frames counts by its least time.
inline constexpr int kFish = 300, kBullets = 200;
inline constexpr int kCrowdSize = kFish + 20;
inline constexpr float kHurried = 2;
inline constexpr float kMargin = 300;
inline constexpr int kFrames = 180, kRounds = 8;

// Fish of the given ids that cross the sea slowly, from all over it, so that they stay in sight. Takes the
// ids, their count and the name of the control that spawns a fish.
inline constexpr char kCrowd[] = R"(
  local kinds = {{ {} }}
  for n = 0, {} - 1 do
    local y = 60 + (n * 37) % 630
    local x = 40 + (n * 113) % 1250
    local leftward = n % 2 == 0
    sandbox.{}_spawn {{ id = kinds[n % #kinds + 1], from = {{ x, y }},
                               to = {{ leftward and -3000 or 4300, y }}, speed = 12 }}
  end
  wait(2)
)";

// Every kind but the bosses, which swim paths of their own.
inline std::string KindsOfFish(const FishingSetup& setup) {
  std::string ids;
  for (const rows::FishRow& row : setup.fishes->getLstItems()) {
    if (row.ikind() != FishKind::kBoss) ids += fmt::format("{}, ", row.iid());
  }
  return ids;
}

// Bullets in flight from each seated player, up to the number wanted, with every weapon in turn; with
// `locked`, each at one of those fish in turn.
inline void TopUpBullets(FishingGame& game, int wanted, int weapons,
                         const std::vector<int64_t>& locked = {}) {
  CFBulletMgr& bullets = game.bulletMgr();
  std::vector<const FishingSeat*> seated;
  for (const FishingSeat* seat : game.window()->seats()) {
    if (seat->playerData()) seated.push_back(seat);
  }
  for (int n = static_cast<int>(bullets.volley().bullets().size()); n < wanted; ++n) {
    const FishingSeat& player = *seated[static_cast<size_t>(n) % seated.size()];
    // Fanned out over the sea, away from the seat's edge.
    const float up = SeaKingPlayerSeat::IsTopSeat(player.number()) ? -1.0f : 1.0f;
    const float angle = up * (0.35f + 2.4f * static_cast<float>(n % 17) / 16);
    const int64_t lock = locked.empty() ? kNoFish : locked[static_cast<size_t>(n) % locked.size()];
    bullets.SpawnBullet(n % weapons, player.playerId(), angle, lock);
  }
}

// Well inside the sea, so that they stay in sight for a round.
inline std::vector<SeaFish*> InSight(FishingGame& game, float margin) {
  return game.sea().Where([margin](const SeaFish& fish) {
    return fish.IsMoving() && fish.position().x > margin && fish.position().x < kSeaSize.x - margin;
  });
}

// Every seat locks a fish of its own, in sight; the player's own line stays while the shots come by
// themselves.
inline void LockFourFish(FishingGame& game, float margin) {
  const std::vector<SeaFish*> fish = InSight(game, margin);
  for (FishingSeat* seat : game.window()->seats()) {
    if (!seat->playerData() || fish.size() <= static_cast<size_t>(seat->number())) continue;
    const int64_t gid = fish[static_cast<size_t>(seat->number())]->gid();
    seat->state().LockSpecialFishConfigId = gid;
    if (seat->mainPlayer()) {
      game.currentLockFishGID = gid;
      seat->state().skillShootTime = 1;
    }
  }
}

// Golden Toad's locks: fish well inside the sea, which the shots are locked on, and the player's own lock
// among them, whose aim mark follows it.
inline constexpr size_t kLocked = 8;
inline std::vector<int64_t> LockFish(FishingGame& game) {
  std::vector<int64_t> locked;
  for (const SeaFish* fish : InSight(game, kMargin)) {
    if (locked.size() < kLocked) locked.push_back(fish->gid());
  }
  for (FishingSeat* seat : game.window()->seats()) {
    if (!seat->playerData() || locked.empty()) continue;
    seat->state().LockSpecialFishConfigId = locked[static_cast<size_t>(seat->number()) % locked.size()];
    if (seat->mainPlayer()) game.currentLockFishGID = seat->state().LockSpecialFishConfigId;
  }
  return locked;
}

// A shot that reached its aim point without its fish, which cannot be hit while it hurries, bursts there, and
// another is fired locked in its place: every one of the `bullets` in flight flies at a locked fish.
inline void KeepLocked(FishingGame& game, const std::vector<int64_t>& locked, int weapons, int bullets) {
  Volley& volley = game.bulletMgr().volley();
  for (const auto& bullet : volley.bullets()) {
    if (bullet->IsFlying() && bullet->lockFishGID() == kNoFish) volley.Explode(*bullet);
  }
  TopUpBullets(game, bullets, weapons, locked);
}

// Sits down by the script and sends in the crowd, at least `wanted` of `crowd` fish, then hurries them: a
// hurried fish cannot be hit, so the bullets stay in flight.
inline FishingGame& CrowdedSea(drive::Driver& driver, const char* sitDown, std::string_view control,
                               int crowd, int wanted, float hurried) {
  driver.Run(sitDown, "sit down");
  FishingGame* game = FishingGame::Current();
  if (!game || !game->window()) throw std::runtime_error("the sea did not open");
  driver.Run(fmt::format(kCrowd, KindsOfFish(game->setup()), crowd, control), "crowd");
  if (std::ssize(game->sea().fishes()) < wanted) throw std::runtime_error("the crowd did not come");
  game->sea().ChangeAllFishPlaySpeed(hurried);
  return *game;
}

// Sits down in the game of those steps and that mode, with a fourth player, so that every seat has a cannon
// that locks.
inline constexpr char kSitDownWithFour[] = R"(
  local steps = require "games.fishing.{}.steps"
  sandbox.{} {{ calm = true, luck = 0 }}
  steps.sit_down(1)
  push("{}", "MSGID_CATCHFISH_UPDATE_PLAYER_RES", {{ iResultId = 10000, iAddPlayer = 1,
    stPlayer = {{ iPlayerID = 990001, iSeat = 1, szNickName = "Ona", stChips = {{ iLongValue = 900000000 }} }} }})
  wait(0.5)
)";

inline void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

// A client frame's time over several rounds, in milliseconds, each frame of a round by its least time (see
// `LeastFrames`): `round` begins each round and `frame` comes before every frame, untimed. Gives it with the
// fewest fish that a round ended with.
struct LeastFrame {
  Clocked milliseconds = Clocked::Longest();
  size_t fewestFish = std::numeric_limits<size_t>::max();
};
inline LeastFrame MeasureRounds(drive::Driver& driver, FishingGame& game, int rounds, int frames,
                                const std::function<void()>& round, const std::function<void()>& frame) {
  LeastFrame least;
  LeastFrames times(static_cast<size_t>(frames));
  while (times.Wants(rounds)) {
    round();
    {
      const auto core = times.Round([] { The<Renderer>().Prepare(); });
      for (int f = 0; f < frames; ++f) {
        frame();
        times.Time([&] { ClientFrame(driver.stage()); });
      }
    }
    least.fewestFish = std::min(least.fewestFish, game.sea().fishes().size());
    driver.stage().Step();
  }
  least.milliseconds = times.Mean();
  return least;
}

}  // namespace hall::bench
