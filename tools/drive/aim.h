// Where a person would put a finger to reach an object, by the client's own hit test.
#pragma once

#include <optional>
#include <string>

#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall::drive {

struct Aim {
  Vec2 point{};
  std::string obstacle{};  // Why the object cannot be reached; empty when it can.
};

// An object without a collider stands for the first one below it, else for the nearest control above it.
Aim AimAt(const Object& object);

struct Stroke {
  Vec2 from{};
  Vec2 by{};
};

// A drag that moves the object towards the middle of the scroll view that it is in, if it is in one.
std::optional<Stroke> StrokeTowards(const Object& object);

}  // namespace hall::drive
