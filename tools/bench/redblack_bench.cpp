// What a frame of the red-black table costs on the client alone, in its settlement: 600 chips flying onto
// the three areas and landing there, the six seats taken, both hands face up with their types, the winner lit
// and the strip of the record full; its heap allocations once the pools are warm; and the draw calls of such
// a frame (banker_frames.h).
#include <cstdlib>
#include <stdexcept>

#include "banker_frames.h"
#include "engine/base/log.h"
#include "games/cards/common/banker/duel_table.h"

namespace hall {
namespace {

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

void Measure() {
  drive::Driver driver;
  driver.Run(kSettled, "settled");
  auto* table = dynamic_cast<DuelTable*>(UIManager::Ins().GetUI("HHDZ"));
  if (!table) throw std::runtime_error("the table did not open");
  if (!table->blankWinCardFx || !table->blankWinCardFx->activeSelf())
    throw std::runtime_error("the round is not settled");
  bench::MeasureSettledTable(driver, *table,
                             {.name = "redblack",
                              .window = "HHDZ",
                              .settle = kSettled,
                              .firstArea = 0,
                              .areas = 3,
                              .chipsPerArea = 200});
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::Measure();
}
