// The nine-line machine's row: three reels of 174, nine lines on its own pay table, a strip of eight cells
// that moves five at a time, reels that stop 0.6 s apart.
#include "games/slots/common/machine_setup.h"
#include "games/slots/nine_line/nl_sloto_window.h"

namespace hall {

void RegisterNineLineMachine() {
  MachineSetup::Register({
      .roomType = "OLSLOTO_NL",
      .gameMode = 1009,
      .reels = 3,
      .lanes = 9,
      .lanesWithOption = 9,
      .paylines = slots::NineLinesThreeReels(),
      .pays = slots::NineLinePays(),
      .symbolSize = 174,
      .windowKey = NLSlotoWindow::kKey,
      .judge = SlotJudge::NineLine,
      .suspense = slots::SuspenseRule::NineLine,
      .background = "image/slots/bg_slots_ol9_bg.jpg",
      .frame = "image/SlotoIcon/frame_slots_ol9_box.png",
      .pages = {.count = 3,
                .pattern = "image/slots/ico_slots_ol9_paytable{}_",
                .closeSprite = "ico_slots_ol9_backgame",
                .arrowSprite = "ico_slots_ol9_backgame11"},
      .counters = CounterDress::Row("frame_slots_ol9_", 210, 298),
      .stopSeconds = 0.6f,
      .stakeSeconds = 0.3f,
  });
}

}  // namespace hall
