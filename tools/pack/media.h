// Gives each picture and sound of a plan its bytes: from the cache, or made side by side on all cores.
#pragma once

#include <cstddef>

#include "tools/pack/plan.h"

namespace hall::pack {

// Says how many had to be made. Throws ContentError.
size_t MakeMedia(Plan& plan, const Options& options);

}  // namespace hall::pack
