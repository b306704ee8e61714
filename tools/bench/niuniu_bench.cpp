// What a frame of the hundred-player Niuniu table costs on the client alone, in its settlement: 500 chips in
// flight over the areas, the eight seats and the banker's taken, the five hands face up with their badges
// and the balance shown (banker_frames.h).
#include <cstdlib>

#include "banker_frames.h"
#include "engine/base/log.h"

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  // A round's settlement, played to its balance; the sandbox is not stepped from then on, so no next round
  // comes.
  hall::bench::MeasureBankerFrame({.name = "niuniu",
                                   .window = "Niuniu",
                                   .settle = R"(
    local steps = require "games.cards.niuniu.steps"
    steps.enter { hands = { steps.NO_BULL, steps.BULL_BULL, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL } }
    steps.bet(2, 1)
    steps.wait_for_balance()
    wait(1)
  )",
                                   .firstArea = 1,
                                   .areas = 4,
                                   .chipsPerArea = 125,
                                   .banker = true});
}
