// The five-elements machine's row: five columns of three cells drawn by the machine itself, nine lines of
// table B, the wild 9 and the five elements 10 to 14, a stake of nine lines that leaves the chips in 0.3 s.
#include "games/slots/common/machine_setup.h"
#include "games/slots/five_elements/five_elements_rules.h"
#include "games/slots/five_elements/fsz_window.h"

namespace hall {

void RegisterFszMachine() {
  MachineSetup::Register({
      .roomType = FszWindow::kRoomType,
      .gameMode = 1003,
      .reels = slots::kEdgeColumns,
      .lanes = slots::kFiveElementsLines,
      .lanesWithOption = slots::kFiveElementsLines,
      .paylines = slots::NineLinesB(),
      .specials = {.wild = slots::kFiveElementsWild, .scatter = -1, .jackpot = -1},
      .symbols = slots::kLastElement,
      .windowKey = FszWindow::kKey,
      .pages = {.count = 3, .pattern = "fsz_pays_{}_"},
      .stakeSeconds = FszWindow::kStakeRoll,
  });
}

}  // namespace hall
