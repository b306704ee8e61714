// How a frame's cost grows with its work: the engine's scene of moving sprites and labels, the fishing sea
// and Golden Toad's sea at 1, 2, 4 and 8 times their objects (the same sea, that many times as dense), each
// against the first size in the same rounds. The sizes take turns, a scene or a visit to the table of each at
// a time, so that all of them meet the machine over the same while, and each counts by its frames' least
// times over the rounds.
#include <fmt/core.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "measures.h"
#include "sea_frames.h"
#include "sprite_scene.h"

namespace hall {
namespace {

constexpr std::array kTimes{1, 2, 4, 8};
constexpr size_t kSizes = kTimes.size();
using Sizes = std::array<bench::LeastFrames, kSizes>;

// The engine's scene: each size over a few scenes, each in short rounds, a few on each core in turn.
constexpr int kScenes = 3, kSceneRounds = 40, kSceneFrames = 10, kRoundsOnACore = 3, kWarmFrames = 20;

void MeasureSprites(int times, bench::LeastFrames& least) {
  Registry registry;
  const Object& root = bench::BuildScene(times);
  const auto frame = [] {
    The<World>().Step(bench::kFrameSeconds);
    The<Renderer>().Prepare();
  };
  for (int i = 0; i < kWarmFrames; ++i) frame();
  for (int round = 0; round < kSceneRounds; ++round) {
    const int turn = least.rounds();
    const auto core = least.Round();
    bench::OnShiftedStack(turn, [&] {
      for (int i = 0; i < kSceneFrames; ++i) least.Time(frame);
    });
  }
  if (root.ChildCount() < bench::kSprites * times) throw std::logic_error("the scene lost its sprites");
}

// Every frame of a round does the same work: where some size's rounds were all disturbed at a place, or each
// of them somewhere, the sizes are taken again.
Sizes MeasureSpriteSizes() {
  const auto fresh = [] {
    const bench::LeastFrames empty(kSceneFrames, 1, kRoundsOnACore);
    return Sizes{empty, empty, empty, empty};
  };
  for (int attempt = 1;; ++attempt) {
    Sizes sizes = fresh();
    while (std::ranges::any_of(sizes,
                               [](const auto& size) { return size.WantsSpread(kScenes * kSceneRounds); })) {
      for (size_t i = 0; i < kSizes; ++i) MeasureSprites(kTimes[i], sizes[i]);
    }
    const bool disturbed =
        std::ranges::any_of(sizes, [](const auto& size) { return size.Disturbed(bench::kDisturbed); });
    if (!disturbed || attempt == bench::kAttempts) {
      if (disturbed) fmt::print(stderr, "The engine's rounds were disturbed in {} attempts.\n", attempt);
      return sizes;
    }
  }
}

// A sea: its game's steps and server, its window and cannon, and what comes before each round and each
// frame, untimed, at a size.
struct Sea {
  std::string name;  // the figures'
  std::string game;
  std::string mode;
  std::string cannonPath;
  std::string afterSitting;   // in the script that sits down
  int crowd = 0, wanted = 0;  // fish at the first size
  std::function<void(FishingGame&, int times)> round;
  std::function<void(FishingGame&, int times, int frame)> frame;
};

constexpr int kVisits = 3, kVisitRounds = 3, kSeaFrames = 120;
// A net every other frame at the first size, as in the fishing bench.
constexpr int kFramesPerNet = 2;

std::string SitDown(const Sea& sea, bool signedIn) {
  return fmt::format(
      "sandbox.{} {{ calm = true, luck = 0 }}\n{}enter_game('{}', 1)\nwait_for('{}')\nwait(0.3)\n{}",
      sea.game, signedIn ? "" : "preferences { CatchFishDesc = 1 }\nsign_in_as_guest()\n", sea.mode,
      sea.cannonPath, sea.afterSitting);
}

// Kept apart, so that a profiler can count it alone; with how many there were, to count by the frame.
int timedFrames = 0;
[[gnu::noinline]] void TimedFrame(drive::Driver& driver) {
  ++timedFrames;
  bench::ClientFrame(driver.stage());
}

void Visit(drive::Driver& driver, const Sea& sea, int times, bool& signedIn, bench::LeastFrames& least) {
  const std::string sitDown = SitDown(sea, signedIn);
  signedIn = true;
  FishingGame& game = bench::CrowdedSea(driver, sitDown.c_str(), sea.game, sea.crowd * times,
                                        sea.wanted * times, bench::kHurried);
  sea.round(game, times);
  for (int frame = 0; frame < kSeaFrames / 2; ++frame) {
    sea.frame(game, times, frame);
    bench::ClientFrame(driver.stage());
  }
  for (int round = 0; round < kVisitRounds; ++round) {
    sea.round(game, times);
    {
      const int turn = least.rounds();
      const auto core = least.Round([] { The<Renderer>().Prepare(); });
      bench::OnShiftedStack(turn, [&] {
        for (int frame = 0; frame < kSeaFrames; ++frame) {
          sea.frame(game, times, frame);
          least.Time([&] { TimedFrame(driver); });
        }
      });
    }
    driver.stage().Step();
  }
  // As a player leaves, so that the next visit finds a sea of its own.
  game.QuitRoomReq();
  driver.Run("wait_for_lobby()\nwait(0.5)\n", sea.name + " leave");
}

Sizes MeasureSeaSizes(drive::Driver& driver, const Sea& sea, bool& signedIn) {
  const bench::LeastFrames empty(kSeaFrames);
  Sizes sizes{empty, empty, empty, empty};
  for (int visit = 0; visit < kVisits; ++visit) {
    for (size_t i = 0; i < kSizes; ++i) Visit(driver, sea, kTimes[i], signedIn, sizes[i]);
  }
  return sizes;
}

// The fishing bench's sea: 300 fish, 200 bullets from every seat and a net every other frame, times over.
Sea FishingSea() {
  return {.name = "fishing",
          .game = "catchfish",
          .mode = "CatchFish",
          .cannonPath = "CatchFish/Seat0/CatchFishCannon",
          .crowd = bench::kFish,
          .wanted = bench::kFish,
          .round = [](FishingGame&, int) {},
          .frame =
              [](FishingGame& game, int times, int frame) {
                Volley& volley = game.bulletMgr().volley();
                for (int net = 0; frame % kFramesPerNet == 0 && net < times && !volley.bullets().empty();
                     ++net)
                  volley.Explode(*volley.bullets().front());
                bench::TopUpBullets(game, bench::kBullets * times, game.setup().weapons->Count());
              }};
}

// Golden Toad's: 320 fish and 200 bullets from four seats flying at locked fish, bursting where they arrive,
// times over.
Sea GoldenToadSea(std::vector<int64_t>& locked) {
  return {.name = "jinchan",
          .game = "jinchan",
          .mode = "JinChan",
          .cannonPath = "JinChanWindow/Seat0/JinChanCannon",
          .afterSitting =
              "push('JinChan', 'MSGID_CATCHFISH_UPDATE_PLAYER_RES', { iResultId = 10000, "
              "iAddPlayer = 1, stPlayer = { iPlayerID = 990001, iSeat = 1, szNickName = 'Ona', "
              "stChips = { iLongValue = 900000000 } } })\nwait(0.5)\n",
          .crowd = bench::kCrowdSize,
          .wanted = bench::kFish,
          .round = [&locked](FishingGame& game, int) { locked = bench::LockFish(game); },
          .frame =
              [&locked](FishingGame& game, int times, int) {
                bench::KeepLocked(game, locked, game.setup().weapons->Count(), bench::kBullets * times);
              }};
}

void PrintOverFirst(std::string_view name, const Sizes& sizes, size_t size) {
  const bench::Clocked first = sizes[0].Mean(), now = sizes[size].Mean();
  fmt::print("scale.{}_{}x_over_1x {:.2f}\nscale.{}_{}x_over_1x_wall {:.2f}\n", name, kTimes[size],
             now.cpu / first.cpu, name, kTimes[size], now.wall / first.wall);
}

// Of the three scenes, those whose names match `only` (all for none).
void Measure(std::string_view only = {}) {
  const auto wanted = [&](std::string_view name) { return only.empty() || only == name; };
  if (wanted("engine")) {
    const Sizes sprites = MeasureSpriteSizes();
    PrintOverFirst("engine", sprites, 3);
  }
  if (!wanted("fishing") && !wanted("jinchan")) return;
  drive::Driver driver;
  bool signedIn = false;
  if (wanted("fishing")) {
    const Sizes fishing = MeasureSeaSizes(driver, FishingSea(), signedIn);
    PrintOverFirst("fishing", fishing, 3);
  }
  if (wanted("jinchan")) {
    std::vector<int64_t> locked;
    const Sizes toad = MeasureSeaSizes(driver, GoldenToadSea(locked), signedIn);
    PrintOverFirst("jinchan", toad, 2);
    PrintOverFirst("jinchan", toad, 3);
  }
}

// The engine's scene at one size alone, for a profiler: that many frames after the warm ones, which it can
// count alone.
void SpriteFrame() {
  The<World>().Step(bench::kFrameSeconds);
  The<Renderer>().Prepare();
}
[[gnu::noinline]] void TimedSpriteFrame() { SpriteFrame(); }

int ProfileSprites(int times, int frames) {
  Registry registry;
  bench::BuildScene(times);
  for (int i = 0; i < kWarmFrames; ++i) SpriteFrame();
  const bench::Clocked all = bench::Milliseconds([&] {
    for (int i = 0; i < frames; ++i) TimedSpriteFrame();
  });
  bench::PrintMilliseconds(fmt::format("scale.engine_{}x_frame", times), all / frames);
  fmt::print("scale.engine_{}x_timed_frames {}\n", times, frames);
  return 0;
}

// One sea at one size alone, for a profiler.
int Profile(std::string_view name, int times, int visits) {
  drive::Driver driver;
  bool signedIn = false;
  std::vector<int64_t> locked;
  const Sea sea = name == "jinchan" ? GoldenToadSea(locked) : FishingSea();
  bench::LeastFrames least(kSeaFrames);
  for (int visit = 0; visit < visits; ++visit) Visit(driver, sea, times, signedIn, least);
  bench::PrintMilliseconds(fmt::format("scale.{}_{}x_frame", sea.name, times), least.Mean());
  fmt::print("scale.{}_{}x_timed_frames {}\n", sea.name, times, timedFrames);
  return 0;
}

}  // namespace
}  // namespace hall

// `scale_bench --sea fishing|jinchan TIMES [VISITS]` only visits that sea at that size, for a profiler:
//   valgrind --tool=callgrind --toggle-collect='*TimedFrame*' build/release/bin/scale_bench --sea jinchan 8 1
// and `scale_bench --sprites TIMES FRAMES` only draws the engine's scene at that size (its timed frames are
// `TimedSpriteFrame`); tools/bench/cache_sim.sh runs either under valgrind's cache simulation;
// `scale_bench engine|fishing|jinchan` measures that scene's sizes alone.
int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  if ((argc == 4 || argc == 5) && std::string_view(argv[1]) == "--sea")
    return hall::Profile(argv[2], std::atoi(argv[3]), argc == 5 ? std::atoi(argv[4]) : hall::kVisits);
  if (argc == 4 && std::string_view(argv[1]) == "--sprites")
    return hall::ProfileSprites(std::atoi(argv[2]), std::atoi(argv[3]));
  hall::Measure(argc == 2 ? argv[1] : "");
}
