// What a frame of a slot machine costs on the client alone: five reels at full speed, fifteen tiles flashing,
// the thirty lines drawn, six seats taken and three jackpot counters counting; its heap allocations once the
// pools are warm; and the draw calls of such a frame.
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
#include "games/slots/classic/lion_dragon.h"
#include "games/slots/common/machine/slot_machine_window.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/panels/seats.h"
#include "games/slots/common/reels/highlight_line.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/slot_util.h"
#include "heap_count.h"
#include "measures.h"
#include "protocol/games/slots.pb.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

constexpr int kWarmFrames = 240;
constexpr int kFrames = 120;
constexpr int kRounds = 10;

// At the fruit machine, with a spin whose reply never comes: the reels run at full speed for as long as the
// bench lasts.
constexpr char kSpinning[] = R"(
  local steps = require "games.slots.steps"
  steps.sit_down(steps.FRUIT)
  sandbox.slots_house { quiet = true }
  sandbox.slots_refuse { lose_reply = true }
  steps.spin()
  wait(1)
)";

// At the lion machine, its reels running the same way.
constexpr char kLionSpinning[] = R"(
  local steps = require "games.slots.steps"
  steps.sit_down(steps.LION)
  sandbox.slots_house { quiet = true }
  sandbox.slots_refuse { lose_reply = true }
  steps.spin()
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void Flash(SlotGame& game) {
  for (SlotsReel* reel : game.Reels) {
    for (int row = 0; row < SlotUtil::RowCount; ++row) {
      if (SlotsTile* tile = reel->Symbols[static_cast<size_t>(row)]; tile && !tile->chosen())
        tile->SetChoice();
    }
  }
}

void Measure() {
  drive::Driver driver;
  driver.Run(kSpinning, "spinning");
  SlotGame* game = SlotGame::Ins();
  SlotWinShow* show = SlotWinShow::Ins();
  if (!game || !show || !show->slotWindow) throw std::runtime_error("the machine did not open");
  if (!game->InSpin) throw std::runtime_error("the reels do not run");
  // Every line drawn, for longer than the bench.
  SlotUtil::Ins().WinLineEffectTime = 1e6f;
  for (size_t line = 0; line < show->lightLines.size(); ++line)
    show->lightLines[line]->DrawLines(static_cast<int>(line));
  // Every seat taken.
  int id = 800001;
  for (SlotsPlayer* seat : show->slotWindow->slotplayers) {
    if (seat->userID() > 0) continue;
    pb::Slots_PlayerData player;
    player.set_iplayerid(id++);
    player.set_sznickname("Guest");
    player.set_szuserhead("3");
    player.mutable_stchips()->set_ilongvalue(123456000);
    seat->SetUserShortInfo(player);
  }
  for (int frame = 0; frame < kWarmFrames; ++frame) {
    Flash(*game);
    ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("slots.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  bench::LeastFrames least(kFrames);
  std::vector<double> counts;
  while (least.Wants(kRounds)) {
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) {
      Flash(*game);
      const size_t before = bench::HeapAllocations();
      least.Time([&] { ClientFrame(driver.stage()); });
      counts.push_back(static_cast<double>(bench::HeapAllocations() - before));
    }
  }
  bench::PrintMilliseconds("slots.frame", least.Mean());
  // The frames in which the connection's heartbeat comes and goes allocate for it; the median is the
  // machine's.
  const auto allocating = std::ranges::count_if(counts, [](double n) { return n > 0; });
  fmt::print("slots.allocs_per_frame {:g}\n", bench::Median(counts));
  fmt::print("slots.frames_with_network_allocs {} of {}\n", allocating, counts.size());
}

// The lion machine in its free game: the lion, the multiplier swelling, a win effect on every one of the 15
// cells, and the reels running.
void MeasureLion() {
  drive::Driver driver;
  driver.Run(kLionSpinning, "lion");
  SlotGame* game = SlotGame::Ins();
  GameCenter* scene = GameCenter::Ins();
  WszbTxPanel* effects = WszbTxPanel::Ins();
  if (!game || !scene || !effects) throw std::runtime_error("the lion machine did not open");
  if (!game->InSpin) throw std::runtime_error("the lion's reels do not run");
  scene->ChangeToFreeScene();
  scene->PlayDlAnim(8);
  for (int position = 0; position < 15; ++position) effects->ShowWSSymbol(position, position % 13 + 1);
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) least.Time([&] { ClientFrame(driver.stage()); });
  }
  bench::PrintMilliseconds("slots.lion_frame", least.Mean());
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
  hall::MeasureLion();
}
