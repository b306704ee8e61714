// The dragon-tiger table as the banker core and the two-hand table read it: three areas from 0 (the tie, the
// dragon, the tiger), six seats from 0 and no banker; its names, texts, sounds and times.
#pragma once

#include "games/cards/common/banker/banker_setup.h"
#include "games/cards/common/banker/duel_table.h"

namespace hall {

extern const BankerSetup kDragonTigerSetup;
extern const DuelSetup kDragonTigerDuel;

}  // namespace hall
