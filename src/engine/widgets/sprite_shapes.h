// The ways a picture is laid over a rectangle. Each adds white triangles, with uv counted over the picture.
#pragma once

#include "engine/render/geometry.h"
#include "engine/render/picture.h"

namespace hall {

// In these two, only what lies inside `window` is added.
void AddWhole(Geometry& geometry, const Rect& area, const Rect& uv, const Rect& window);
void AddSliced(Geometry& geometry, const Rect& area, const Picture& picture, const Rect& window);

// From the top left corner on.
void AddTiled(Geometry& geometry, const Rect& area, Vec2 tile);

// A share of the full turn, from the top.
void AddSector(Geometry& geometry, const Rect& area, const Rect& uv, float share, bool clockwise);
void AddRounded(Geometry& geometry, const Rect& area, const Rect& uv, float radius);

}  // namespace hall
