#pragma once

#include "engine/base/fwd.h"

namespace hall {

// The skeleton card game's types and requests.
void RegisterCardSkeleton(Types& types);

}  // namespace hall
