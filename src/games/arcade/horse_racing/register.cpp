#include "games/arcade/horse_racing/register.h"

#include "games/arcade/horse_racing/horse_util.h"
#include "ui/table/ticks.h"

namespace hall {

void RegisterHorseRacing(Types&) {
  UGUITick::CloseBettingIn("HorseRacing_Common", [] { HorseUtil::Ins().iBetStage = false; });
}

}  // namespace hall
