#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The baccarat table's types and requests.
void RegisterBaccarat(Types& types);

}  // namespace hall
