#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The horse race's pieces, and its rule for the shared countdown: in its common rooms the last seconds close
// the betting.
void RegisterHorseRacing(Types& types);

}  // namespace hall
