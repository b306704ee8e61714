#pragma once

#include "engine/base/value.h"

namespace hall::drive {

class Stage;

// The table `driver`: the few operations that the journey steps in tools/drive/lua/ are written with.
Value Primitives(Stage& stage);

}  // namespace hall::drive
