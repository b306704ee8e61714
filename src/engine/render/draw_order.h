// Where an object stands in the painting, and how much of it shows: the renderer's rules, for hit tests.
//
// A camera paints by panel depth, then drawable depth, then tree order.
//  - Panel depths add up, so a list inside a window rises and sinks with the window.
//  - A drawable of depth 0 has the depth of the nearest drawable above it, up to a panel with a depth.
//  - An object on layer 0 is drawn on its parent's layer.
//  - Outside every panel, drawables of equal depth are painted from far to near before tree order counts.
#pragma once

#include "engine/base/math.h"

namespace hall {

class Object;
class Visual;

// The depths that count at one place in the tree.
struct Standing {
  int panelDepth = 0;
  int depth = 0;
  bool inPanel = false;

  // Moves on past an enabled panel or drawable.
  void Pass(Visual& visual);
};

// Whether one camera paints `a` after `b`. Neither needs a drawable of its own.
bool DrawnAbove(const Object& a, const Object& b);

// Whether a world point lies inside the clip areas of all panels on and above `object`.
bool InsideClip(const Object& object, Vec3 world);

// The product of the alphas of the enabled panels and drawables on and above `object`.
float InheritedAlpha(const Object& object);

int DrawnLayer(const Object& object);

}  // namespace hall
