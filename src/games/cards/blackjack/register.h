#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The blackjack table's scene, window, seats, cards and chips.
void RegisterBlackJack(Types& types);

}  // namespace hall
