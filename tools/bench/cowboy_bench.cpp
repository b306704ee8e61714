// What a frame of the cowboy table costs on the client alone, in its settlement: 520 chips in flight, 40 on
// each of the thirteen areas, the eight seats taken, both hands and the board face up with their badges, the
// areas' labels and the balance shown (banker_frames.h).
#include <cstdlib>

#include "banker_frames.h"
#include "engine/base/log.h"

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::bench::MeasureBankerFrame({.name = "cowboy",
                                   .window = "CowBoy",
                                   .settle = R"(
    local steps = require "games.cards.cowboy.steps"
    steps.enter { cards = steps.COWBOY_WINS }
    steps.bet(2, 1)
    steps.bet(1, 9)
    steps.wait_for_balance()
    wait(1)
  )",
                                   .firstArea = 0,
                                   .areas = 13,
                                   .chipsPerArea = 40});
}
