// Offers the window framework, the localisation and their helpers to templates and scripts.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterUi(Types& types);

}  // namespace hall
