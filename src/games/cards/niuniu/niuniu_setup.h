// The hundred-player Niuniu table as the banker core reads it: four areas, eight seats and the banker's,
// and its names, texts and sounds.
#pragma once

#include "games/cards/common/banker/banker_setup.h"

namespace hall {

extern const BankerSetup kNiuniuSetup;

}  // namespace hall
