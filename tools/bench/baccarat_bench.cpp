// What the baccarat table's squeeze costs on the client: one bend of a card mesh of 2,400 vertices and its
// heap allocations; and a frame of the table with six cards squeezing at once while the crowd's 325 chips
// fly, with the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "app/client.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "games/cards/baccarat/a_pokers.h"
#include "games/cards/baccarat/background.h"
#include "games/cards/baccarat/curve.h"
#include "games/cards/baccarat/game.h"
#include "games/cards/baccarat/squeeze_curve.h"
#include "games/cards/baccarat/window.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"
#include "ui/chips/fly_chips.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kBends = 2000, kRounds = 10;

// A card of 30 by 40 vertices a side, dragged up and across by the finger, one bend a drag event.
void MeasureBend() {
  const Mesh card = Mesh::Card(Vec2(240, 336), 29, 39);
  if (card.positions.size() != 2400) throw std::runtime_error("the card has not 2,400 vertices");
  baccarat::SqueezeCurve squeeze(card.positions);
  // Each bend of a drag counts by its least time over the drags, which have no game clock to run on.
  bench::LeastFrames least(kBends);
  size_t allocations = 0;
  while (least.WantsSpread(kRounds)) {
    squeeze.ResetDelta();
    squeeze.SetTouchPointRes(Vec2(0));
    const auto core = least.Round();
    const size_t before = bench::HeapAllocations();
    for (int k = 1; k <= kBends; ++k)
      least.Time([&] { squeeze.UpdateCurveRes(Vec2(k % 97 * 0.5f, k % 331 * 0.9f)); });
    allocations = std::max(allocations, bench::HeapAllocations() - before);
  }
  const bench::Clocked bend = least.Mean();
  fmt::print("baccarat.bend_us {:.1f}\nbaccarat.bend_wall_us {:.1f}\n", bend.cpu * 1000, bend.wall * 1000);
  fmt::print("baccarat.bend_allocs {}\n", allocations);
}

constexpr int kWarmFrames = 240, kFrames = 120, kCrowdTicks = 13, kCrowdChips = 325;
constexpr float kFlightSeconds = 1e5f;

// Betting is open at a table with the house players seated.
constexpr char kBetting[] = R"(
  local steps = require "games.cards.baccarat.steps"
  steps.sit_down { idle = true }
  steps.wait_for_bets()
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

// The crowd's whole betting at once, kept in the air.
void FlyCrowd(BaccaratWindow& table, drive::Stage& stage) {
  table.RandomTypeChipTimes();
  for (int tick = 0; tick < kCrowdTicks; ++tick) table.RandomChip();
  for (int frame = 0; frame < 60; ++frame) ClientFrame(stage);
  const BaccaratBG* ground = BaccaratBG::Instance();
  if (!ground || !ground->flychip_parent) throw std::runtime_error("the table has no chips");
  int flying = 0;
  for (const auto& child : ground->flychip_parent->children()) {
    if (FlyChips* chip = child->GetComponent<FlyChips>(); chip && child->activeSelf()) {
      chip->Tpos().duration = kFlightSeconds;
      ++flying;
    }
  }
  if (flying < kCrowdChips) throw std::runtime_error(fmt::format("only {} chips fly", flying));
}

// All six cards dealt and brought to their squeeze views, each touched as a squeezer's relay would.
std::vector<Curve*> SqueezeSix(BaccaratWindow& table, drive::Stage& stage) {
  if (!table.baccaratFight) throw std::runtime_error("the table has no cards");
  std::vector<Curve*> curves;
  int id = 1;
  for (const bool banker : {false, true}) {
    for (int slot = 0; slot < 3; ++slot) {
      A_Pokers* card = table.baccaratFight->Card(banker, slot);
      if (!card || !card->curve()) throw std::runtime_error("a card is missing");
      card->SetCardRes(id++, 9 + slot);
      card->Fapai();
      banker ? card->MipaiOther() : card->Mipai1();
      curves.push_back(card->curve());
    }
  }
  for (int frame = 0; frame < 60; ++frame) ClientFrame(stage);
  for (Curve* curve : curves) curve->setTouchPointRes(Vec2(0));
  return curves;
}

void MeasureFrame() {
  drive::Driver driver;
  driver.Run(kBetting, "betting");
  auto* table = dynamic_cast<BaccaratWindow*>(UIManager::Ins().GetUI("Baccarat"));
  if (!table) throw std::runtime_error("the table did not open");
  drive::Stage& stage = driver.stage();
  FlyCrowd(*table, stage);
  const std::vector<Curve*> curves = SqueezeSix(*table, stage);
  int step = 0;
  // Each frame every card is dragged a little further, as the relays of six squeezers would do.
  const auto frame = [&] {
    ++step;
    for (Curve* curve : curves) curve->updateCurveRes(Vec2(step % 40 * 1.5f, step % 200 * 1.2f));
    ClientFrame(stage);
  };
  for (int k = 0; k < kWarmFrames; ++k) frame();
  The<Renderer>().Capture();
  fmt::print("baccarat.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);
  bench::LeastFrames least(kFrames);
  while (least.Wants(kRounds)) {
    const auto core = least.Round([] { The<Renderer>().Prepare(); });
    for (int k = 0; k < kFrames; ++k) least.Time(frame);
  }
  bench::PrintMilliseconds("baccarat.frame", least.Mean());
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::MeasureBend();
  hall::MeasureFrame();
}
