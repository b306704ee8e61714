// The cowboy table as the banker core reads it: thirteen areas from 0, eight seats from 0 and no banker's
// seat, and its names, texts and sounds.
#pragma once

#include "games/cards/common/banker/banker_setup.h"

namespace hall {

extern const BankerSetup kCowBoySetup;

}  // namespace hall
