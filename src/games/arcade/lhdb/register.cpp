/*
 * Registers the gem-drop game's components, gem piece and scatter included, in one call and sets
 * ChipFormat to whole chips for this game.
 */
#include "games/arcade/lhdb/register.h"

#include "core/base/noti_const.h"
#include "core/services/chip_format.h"
#include "engine/base/type.h"
#include "games/arcade/lhdb/gem_piece.h"
#include "games/arcade/lhdb/lhdb_window.h"

namespace hall {

void RegisterLhdb(Types& types) {
  types.Add<LhdbGame, LhdbBg, LhdbCountDown, LhdbTestCode, LhdbWindow, GemController, LhdbBoom>();
  ChipFormat::ShowWholeChipsIn(NotiConst::Game_Lhdb);
}

}  // namespace hall
