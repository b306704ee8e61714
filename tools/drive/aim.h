// Where a person would put a finger to reach an object, by the client's own hit test.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The texts and controls within `scope` that a player sees and that `cover` (its pictures and texts together)
// lies on, on the screen: any text it touches, and any control of which it hides the middle or a quarter.
std::vector<std::string> CoveredBy(const Object& cover, const Object& scope);

// The texts within `scope` that a player sees and that a star of the particle systems on and below `sparks`
// is drawn over, each with the place of that star: a star reaches the square about its middle out to the tips
// of its points.
std::vector<std::string> WordsUnderSparks(const Object& sparks, const Object& scope);

// Where the pictures and texts of an object and of all below it lie on the screen, together, in pixels from
// the bottom left; none while nothing of it shows. Glows, which only add light, count only with `glows`.
std::optional<Rect> ExtentOnScreen(const Object& object, bool glows);

}  // namespace hall::drive
