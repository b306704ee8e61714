// Shz's row: five reel columns of three cells that the machine draws itself, the nine lines of table A, the
// wild 10 and no scatter, a stake of nine lines that leaves the shown chips in 0.3 s.
#include "games/slots/common/machine_setup.h"
#include "games/slots/shz/shz_window.h"

namespace hall {

void RegisterShzMachine() {
  MachineSetup::Register({
      .roomType = "OLSLOTO_SHZ",
      .gameMode = 1003,
      .reels = 5,
      .lanes = ShzWindow::kLines,
      .lanesWithOption = ShzWindow::kLines,
      .paylines = slots::NineLinesA(),
      .specials = {.wild = 10, .scatter = -1, .jackpot = -1},
      .symbols = 10,
      .windowKey = ShzWindow::kKey,
      .pages = {.count = 2, .pattern = "shz_pays{}_", .bundle = "shzslotsres"},
      .stakeSeconds = ShzWindow::kStakeRoll,
  });
}

}  // namespace hall
