// Cuts triangles to the clip areas of panels, and fades them along soft edges. It works on the CPU,
// so clipping costs no draw call and no shader time, and holds for turned and nested panels alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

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

// A corner of a triangle to cut, in world space.
struct ClipCorner {
  Vec3 position;
  Vec2 uv;
  Color32 color;
};

// What is left of a triangle: corners, and the triangles between them, counted from the first.
struct Clipped {
  std::vector<ClipCorner> corners;
  std::vector<uint32_t> indices;
};

// Adds what is left of the triangle to `out`. At most kMaxClipEdges edges count.
void AddClipped(const ClipCorner& a, const ClipCorner& b, const ClipCorner& c,
                std::span<const ClipEdge> edges, Clipped& out);

}  // namespace hall
