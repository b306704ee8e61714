// What a frame of the elimination machine's cascade costs on the client alone: fifteen tiles burst, all
// fifteen cells refill, and the new tiles drop and bounce in, step after step; and the heap allocations of
// those frames once the symbol pool is warm.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/client.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/reels/slot_tile.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

constexpr int kWarmSteps = 4;
constexpr int kSteps = 12;
constexpr int kStepFrames = 100;  // a burst of a second and a drop, at 60 frames a second

// At the elimination machine, resting after a losing spin.
constexpr char kResting[] = R"(
  local steps = require "games.slots.steps"
  steps.use(steps.ELIMINATION)
  steps.sit_down(steps.ELIMINATION.room)
  sandbox.olslots_house { quiet = true }
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

// Every tile bursts; as each burst ends its cell empties, and once all have, three new tiles drop into
// every reel.
// Each step is a round of `times`.
void Step(SlotGame& game, drive::Stage& stage, bench::LeastFrames& times, std::vector<double>* counts) {
  static const std::vector<int> kNew[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {1, 3, 5}, {2, 4, 6}};
  for (SlotsReel* reel : game.Reels) {
    for (int row = 0; row < 3; ++row) {
      if (SlotsTile* tile = reel->Symbols[static_cast<size_t>(row)])
        tile->ShowDelEff([reel, row] { reel->RemoveTile(row); });
    }
  }
  bool dropped = false;
  const auto core = times.Round([] { The<Renderer>().Prepare(); });
  for (int frame = 0; frame < kStepFrames; ++frame) {
    if (!dropped && std::ranges::all_of(game.Reels, [](const SlotsReel* reel) {
          return !reel->Symbols[0] && !reel->Symbols[1] && !reel->Symbols[2];
        })) {
      for (size_t k = 0; k < game.Reels.size(); ++k) game.Reels[k]->DoDrop(kNew[k % std::size(kNew)]);
      dropped = true;
    }
    const size_t before = bench::HeapAllocations();
    times.Time([&] { ClientFrame(stage); });
    if (counts) counts->push_back(static_cast<double>(bench::HeapAllocations() - before));
  }
  if (!dropped) throw std::runtime_error("the bursts never emptied the board");
}

void Measure() {
  drive::Driver driver;
  driver.Run(kResting, "resting");
  SlotGame* game = SlotGame::Ins();
  if (!game || game->Reels.size() != 5) throw std::runtime_error("the elimination machine did not open");
  bench::LeastFrames times(kStepFrames, kWarmSteps);
  for (int step = 0; step < kWarmSteps; ++step) Step(*game, driver.stage(), times, nullptr);
  std::vector<double> counts;
  while (times.Wants(kSteps)) Step(*game, driver.stage(), times, &counts);
  bench::PrintMilliseconds("slots.cascade_frame", times.Mean());
  fmt::print("slots.cascade_allocs_per_frame {:g}\n", bench::Median(counts));
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
