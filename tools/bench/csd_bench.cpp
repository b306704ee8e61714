// What a frame of Csd costs on the client alone: a free game's spin shown with its look, a win animation on
// each of the 15 cells, every line's lights lit, the cells' flickers and a shower of coins; and the draw
// calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "app/client.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "games/slots/common/slot_util.h"
#include "games/slots/csd/csd_loader.h"
#include "games/slots/csd/csd_window.h"
#include "measures.h"
#include "protocol/games/slots.pb.h"
#include "tools/drive/driver.h"

namespace hall {
namespace {

constexpr int kWarmFrames = 240;
constexpr int kFrames = 120;
constexpr int kRounds = 10;

// At Csd, at rest.
constexpr char kResting[] = R"(
  local steps = require "games.slots.steps"
  steps.use(steps.CSD)
  sandbox.slots_house { quiet = true }
  steps.sit_down(steps.CSD.room)
  wait(1)
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

// A free spin of one symbol on every cell, shown as Csd shows an all-alike win: every cell animated and
// flickering, every line lit; and a shower of coins.
void Show(CsdGameLoader& loader, CsdSlotoWindow& window) {
  SlotUtil& util = SlotUtil::Ins();
  auto result = std::make_shared<pb::SlotoSpinRes>();
  for (int cell = 0; cell < CsdGameLoader::kCells; ++cell) result->add_result(2 + cell % 3);
  result->mutable_stcurrentwin()->set_ilongvalue(1'000'000);
  result->set_itotalfreespin(3);
  util.SpinResult = result;
  util.CurrentBet = 100;
  loader.StopShow();
  loader.ApplyResult();
  loader.StopShow();
  loader.lineResult = {{0, 0, 5, 2}, {1, 0, 5, 3}, {2, 0, 5, 4}};
  loader.ShowMegaWinImg();
  if (window.PlayCoinFx() <= 0) throw std::runtime_error("no coin shower");
}

void Measure() {
  drive::Driver driver;
  driver.Run(kResting, "resting");
  CsdGameLoader* loader = CsdGameLoader::Instance();
  if (!loader || !loader->mWindow) throw std::runtime_error("Csd did not open");
  CsdSlotoWindow& window = *loader->mWindow;
  window.EnterFreeGame(true);
  Show(*loader, window);
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  Show(*loader, window);
  for (int frame = 0; frame < 30; ++frame) ClientFrame(driver.stage());
  The<Renderer>().Capture();
  fmt::print("csd.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    Show(*loader, window);
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int frame = 0; frame < kFrames; ++frame) least.Time([&] { ClientFrame(driver.stage()); });
  }
  bench::PrintMilliseconds("csd.frame", least.Mean());
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
