// Cuts triangles to the clip areas of panels, and fades them along soft edges. It works on the CPU,
// so clipping costs no draw call and no shader time, and holds for turned and nested panels alike.
#pragma once

#include <cstddef>
#include <span>

#include "engine/base/math.h"
#include "engine/render/frame.h"

namespace hall {

// One edge of a clip area, in world space. Distances are positive inside.
struct ClipEdge {
  Vec3 normal;
  float offset;
  float softness;

  float Distance(const Vec3& point) const {
    return normal.x * point.x + normal.y * point.y + normal.z * point.z + offset;
  }
};

constexpr size_t kMaxClipEdges = 16;

// Adds what is left of the triangle to the frame, its indices counted from the frame's first vertex, which
// is its call's: a frame of a few triangles. At most kMaxClipEdges edges count.
void AddClipped(const FrameVertex& a, const FrameVertex& b, const FrameVertex& c,
                std::span<const ClipEdge> edges, Frame& frame);

}  // namespace hall
