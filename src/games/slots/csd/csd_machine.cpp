// Csd's row: five columns of three cells drawn by the machine itself, nine lines of table A on Csd's own pay
// table, the gold wild 11 and the scatter 10, a stake of nine lines that leaves the chips in 0.3 s.
#include "games/slots/common/machine_setup.h"
#include "games/slots/csd/csd_window.h"

namespace hall {

void RegisterCsdMachine() {
  MachineSetup::Register({
      .roomType = "OLSLOTO_Csd",
      .gameMode = 1003,
      .reels = 5,
      .lanes = CsdSlotoWindow::kLines,
      .lanesWithOption = CsdSlotoWindow::kLines,
      .paylines = slots::NineLinesA(),
      .pays = slots::CsdPays(),
      .specials = {.wild = 11, .scatter = 10, .jackpot = 12},
      .symbols = 12,
      .windowKey = CsdSlotoWindow::kKey,
      .counters = CounterDress::Row("frame_slots_csd_", 227, 272),
      .stakeSeconds = 0.3f,
  });
}

}  // namespace hall
