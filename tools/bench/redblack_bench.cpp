// What a frame of the red-black table costs on the client alone, in its settlement: 600 chips in flight over
// the three areas, the six seats taken, both hands face up with their types, the winner lit and the strip of
// the record full; its heap allocations once the pools are warm; and the draw calls of such a frame.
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
#include "games/cards/common/banker/duel_table.h"
#include "games/cards/common/banker/table_seat.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"
#include "ui/chips/fly_chips.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kChips = 600;
constexpr int kWarmFrames = 240;
constexpr int kFrames = 120;
constexpr int kRounds = 10;
// Long enough that no chip lands while the bench lasts.
constexpr float kFlightSeconds = 1e5f;

// A round's settlement, played to its balance; the sandbox is not stepped from then on, so no next round
// comes.
constexpr char kSettled[] = R"(
  local steps = require "games.cards.red_black.steps"
  local record = {}
  for i = 1, 59 do record[i] = i % 3 == 0 and 2 or 1 end
  steps.enter { black = steps.KINGS, red = steps.LOW, record = record, types = { 1, 2, 3, 4, 5, 6, 2, 2, 1, 1 } }
  steps.bet(2, 1)
  steps.wait_for_settled()
)";

void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

void FillSeats(BankerTable& table) {
  int id = 800001;
  for (const Ref<TableSeat>& seat : table.players) {
    if (!seat || seat->userID() != 0) continue;
    table.OnSeat({.code = 10000,
                  .player = id++,
                  .name = "Guest",
                  .face = "3",
                  .chips = 123456000,
                  .seat = seat->seatIndex});
  }
}

// Other players' chips, from the players without a seat to every area, kept in the air.
void FlyChips(BankerTable& table) {
  banker::BetReply reply{.code = 10000};
  const int64_t values[] = {1000, 10000, 50000, 100000, 500000};
  for (int i = 0; i < kChips; ++i)
    reply.bets.push_back({.area = i % 3, .amount = values[i % 5], .player = 0});
  table.OnBetReply(reply);
  if (!table.flychip_parent) throw std::runtime_error("the table has no chips");
  int flying = 0;
  for (const auto& child : table.flychip_parent->children()) {
    if (hall::FlyChips* chip = child->GetComponent<hall::FlyChips>(); chip && child->activeSelf()) {
      chip->Tpos().duration = kFlightSeconds;
      ++flying;
    }
  }
  if (flying < kChips) throw std::runtime_error(fmt::format("only {} chips fly", flying));
}

void Measure() {
  drive::Driver driver;
  driver.Run(kSettled, "settled");
  auto* table = dynamic_cast<DuelTable*>(UIManager::Ins().GetUI("HHDZ"));
  if (!table) throw std::runtime_error("the table did not open");
  if (!table->blankWinCardFx || !table->blankWinCardFx->activeSelf())
    throw std::runtime_error("the round is not settled");
  FillSeats(*table);
  FlyChips(*table);
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  The<Renderer>().Capture();
  fmt::print("redblack.draw_calls {}\n", The<Renderer>().Prepare().drawCalls);

  bench::Clocked least = bench::Clocked::Longest();
  std::vector<double> counts;
  for (int round = 0; round < kRounds; ++round) {
    bench::Clocked total;
    for (int frame = 0; frame < kFrames; ++frame) {
      const size_t before = bench::HeapAllocations();
      total += Milliseconds([&] { ClientFrame(driver.stage()); });
      counts.push_back(static_cast<double>(bench::HeapAllocations() - before));
    }
    least = std::min(least, total / kFrames);
  }
  bench::PrintMilliseconds("redblack.frame", least);
  // The frames in which the connection's heartbeat comes and goes allocate for it; the median is the table's.
  fmt::print("redblack.allocs_per_frame {:g}\n", bench::Median(counts));
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
