// What a frame of a lamp-run wheel costs on the client alone: Zwbs's light running freely round its 26 masks,
// each move re-picturing all of them, the centre icon flickering and the battle picture up; and its heap
// allocations once the pictures are loaded. Then Fqzs's centre ring spinning at its top speed with every
// model on it, drawn by its own camera: the frame's time and its draw calls.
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
#include "games/wheels/fqzs/fqzs.h"
#include "games/wheels/zwbs/zwbs.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kWarmFrames = 240;
constexpr int kFrames = 120;
constexpr int kRounds = 10;

// At the legends' table, with betting held open by the room for as long as the bench lasts.
constexpr char kAtTheTable[] = R"(
  local steps = require "games.wheels.steps"
  sign_in_as_guest()
  enter_game "Zwbs"
  steps.wait_for_betting "ZwbsWindow"
  sandbox.zwbs { hold = true }
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void MeasureRing(drive::Driver& driver);

void Measure() {
  drive::Driver driver;
  driver.Run(kAtTheTable, "at the table");
  ZwbsWindow* window = UIManager::Ins().GetUI<ZwbsWindow>("ZwbsWindow");
  Object* found = window ? window->object().FindDescendant("IsTheLotteryPanel") : nullptr;
  ZwbsIsTheLotteryPanel* panel = found ? found->GetComponent<ZwbsIsTheLotteryPanel>() : nullptr;
  if (!panel) throw std::runtime_error("the ring did not open");
  // The draw as it starts, with a special beside it: the light runs and the battle shows.
  panel->PlayAnim(true);
  panel->PlayResultImage();
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());

  bench::LeastFrames least(kFrames);
  std::vector<double> counts;
  while (least.Wants(kRounds)) {
    // The battle lasts 10 s; each round shows it again.
    panel->PlayResultImage();
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) {
      const size_t before = bench::HeapAllocations();
      least.Time([&] { ClientFrame(driver.stage()); });
      counts.push_back(static_cast<double>(bench::HeapAllocations() - before));
    }
  }
  bench::PrintMilliseconds("wheels.lamp_frame", least.Mean());
  // The frames in which the connection's heartbeat comes and goes allocate for it; the median is the ring's.
  fmt::print("wheels.lamp_allocs_per_frame {:g}\n", bench::Median(counts));
  MeasureRing(driver);
}

// From the legends' table to that of birds and beasts, betting held open there.
constexpr char kAtTheRing[] = R"(
  tap "ZwbsWindow/returnBtn"
  wait_for_lobby()
  enter_game "Fqzs"
  sandbox.fqzs { hold = true }
  wait_for("PleaseBettingPanel/TableChipsPanel", 60)
  wait(1)
)";

void MeasureRing(drive::Driver& driver) {
  driver.Run(kAtTheRing, "at the ring");
  FqzsMidRotaAnim* ring = FqzsMidRotaAnim::Instance();
  if (!ring || ring->modelObj.empty()) throw std::runtime_error("the ring did not open");
  ring->SetAnimStatu(FqzsMidRotaAnim::ModelStatu::Start, -1);
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());

  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) least.Time([&] { ClientFrame(driver.stage()); });
  }
  bench::PrintMilliseconds("wheels.ring_frame", least.Mean());
  fmt::print("wheels.ring_draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
