/*
 * Makes the horse race's types known to the engine and sets two shared rules: chip amounts under
 * its game name are shown whole, and the common rooms' countdown clears the betting flag.
 */
#include "games/arcade/horse_racing/register.h"

#include "core/services/chip_format.h"
#include "engine/base/type.h"
#include "games/arcade/horse_racing/horse_util.h"
#include "games/arcade/horse_racing/horse_window.h"
#include "games/arcade/horse_racing/racetrack.h"
#include "ui/table/ticks.h"

namespace hall {

void RegisterHorseRacing(Types& types) {
  types.Add<HorseRacingGame, HorseRacingBG, HorseRacingWindow, HorseHistroyData, RacetrackPanel,
            HorseBehavior>();
  ChipFormat::ShowWholeChipsIn("Game_HorseRacking");
  UGUITick::CloseBettingIn("HorseRacing_Common", [] { HorseUtil::Ins().iBetStage = false; });
}

}  // namespace hall
