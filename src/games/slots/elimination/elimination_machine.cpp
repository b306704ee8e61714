// The elimination machine's row: five reels of 170 and one line of stake; its tiles burst and fall.
#include "games/slots/common/machine_setup.h"
#include "games/slots/elimination/elm_sloto_window.h"

namespace hall {

void RegisterEliminationMachine() {
  MachineSetup::Register({
      .roomType = "OLSLOTO_ELM",
      .gameMode = 1009,
      .lanes = 1,
      .lanesWithOption = 1,
      .windowKey = ELMSlotoWindow::kKey,
      .judge = SlotJudge::Elimination,
      .suspense = slots::SuspenseRule::Elimination,
      .tilePicture = "ELMSlotoRes/elmSlotoIcon/ico_slots_eml_{}.png",
      .background = "ELMSlotoRes/bg_slots_elm_bg.jpg",
      .frame = "ELMSlotoRes/frame_slots_elm_box.png",
      .pages = {.count = 4,
                .pattern = "ELMSlotoRes/ico_slots_elm_paytable{}_",
                .closeSprite = "ico_slots_elm_backgame",
                .arrowSprite = "ico_slots_elm_backgame11"},
      .counters = CounterDress::Row("frame_slots_elm_", 227, 272),
  });
}

}  // namespace hall
