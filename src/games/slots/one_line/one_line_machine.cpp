// The one-line machine's row: three reels of 250 whose middle row is the one line, slower reels, and the
// stake of one line although the table lists thirty.
#include "games/slots/common/machine_setup.h"
#include "games/slots/one_line/ol_sloto_window.h"

namespace hall {

void RegisterOneLineMachine() {
  MachineSetup::Register({
      .roomType = "OLSLOTO_COMMON",
      .gameMode = 1009,
      .reels = 3,
      .symbolSize = 250,
      .windowKey = OLSlotoWindow::kKey,
      .judge = SlotJudge::OneLine,
      .suspense = slots::SuspenseRule::OneLine,
      .tilePicture = "image/SlotoIcon/ol1/ico_slots_ol1_{}.png",
      .background = "image/slots/bg_slots_ol1_bg.jpg",
      .frame = "image/SlotoIcon/frame_slots_ol1_box.png",
      .counters = CounterDress::Row("frame_slots_ol1_", 210, 298),
      .maxSpeedNormal = 1666,
      .maxSpeedSpecial = 6666,
      .maxSpeedStop = 2500,
      .stakeLines = 1,
      .stakeSeconds = 0.3f,
  });
}

}  // namespace hall
