/*
 * Cuts a triangle by one edge after another and appends what is left as triangle fans. Clip calls
 * itself with the remaining edges, and AddFan writes a piece out once none remain. A soft edge
 * splits a polygon into an inner part, left as it is, and a band that fades out; both go on to the
 * remaining edges.
 */
#include "engine/render/clipper.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hall {
namespace {

// Convex. Each cut adds at most one corner, and a soft edge cuts twice.
struct Polygon {
  std::array<ClipCorner, 3 + 2 * kMaxClipEdges> corners;
  size_t count = 0;

  void Add(const ClipCorner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
  std::span<ClipCorner> Corners() { return {corners.data(), count}; }
};

Color32 Mix(Color32 from, Color32 to, float share) {
  // The added half rounds to the nearest: halfway from 0 to 255 is 127.5, which gives 128.
  const auto mix = [share](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a + (b - a) * share + 0.5f); };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

ClipCorner Mix(const ClipCorner& from, const ClipCorner& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
          Mix(from.color, to.color, share)};
}

// The part beyond the line `at` units inside the edge (side 1), or short of it (side -1).
Polygon Cut(Polygon& polygon, const ClipEdge& edge, float at, float side) {
  Polygon kept;
  // A corner on the line is kept once, since the crossing tests below are strict. With distances 3
  // and -1, the crossing lies 3 / 4 of the way from the first corner to the second.
  for (size_t i = 0; i < polygon.count; ++i) {
    const ClipCorner& from = polygon.corners[i];
    const ClipCorner& to = polygon.corners[(i + 1) % polygon.count];
    const float fromDistance = (edge.Distance(from.position) - at) * side;
    const float toDistance = (edge.Distance(to.position) - at) * side;
    if (fromDistance >= 0) kept.Add(from);
    // Always measured from the inner end, so that two triangles cut their common side in the very same point.
    if (fromDistance > 0 && toDistance < 0)
      kept.Add(Mix(from, to, fromDistance / (fromDistance - toDistance)));
    if (fromDistance < 0 && toDistance > 0) kept.Add(Mix(to, from, toDistance / (toDistance - fromDistance)));
  }
  return kept;
}

void AddFan(Polygon& polygon, Clipped& out) {
  // Indices count on from the corners already in the output: four corners that start at 10 give
  // 10, 11, 12 and 10, 12, 13.
  const auto first = static_cast<uint32_t>(out.corners.size());
  out.corners.insert(out.corners.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
  for (uint32_t i = 2; i < polygon.count; ++i)
    out.indices.insert(out.indices.end(), {first, first + i - 1, first + i});
}

void Clip(Polygon& polygon, std::span<const ClipEdge> edges, Clipped& out) {
  if (polygon.count < 3) return;
  if (edges.empty()) return AddFan(polygon, out);

  const ClipEdge& edge = edges.front();
  const auto untouched = [&](const ClipCorner& corner) {
    return edge.Distance(corner.position) >= edge.softness;
  };
  if (std::ranges::all_of(polygon.Corners(), untouched)) return Clip(polygon, edges.subspan(1), out);

  Polygon inner = Cut(polygon, edge, edge.softness, 1);
  Clip(inner, edges.subspan(1), out);
  // A hard edge has no band, and its zero softness must not reach the division below.
  if (edge.softness <= 0) return;

  Polygon outer = Cut(polygon, edge, edge.softness, -1);
  Polygon band = Cut(outer, edge, 0, 1);
  for (ClipCorner& corner : band.Corners()) {
    // With a softness of 4, a corner 1 unit inside keeps a quarter of its color and alpha. Fades
    // from earlier edges are already in the color, so they multiply.
    const float share = std::clamp(edge.Distance(corner.position) / edge.softness, 0.0f, 1.0f);
    corner.color = Mix(Color32{0, 0, 0, 0}, corner.color, share);
  }
  Clip(band, edges.subspan(1), out);
}

}  // namespace

void AddClipped(const ClipCorner& a, const ClipCorner& b, const ClipCorner& c,
                std::span<const ClipEdge> edges, Clipped& out) {
  Polygon triangle;
  triangle.Add(a);
  triangle.Add(b);
  triangle.Add(c);
  // The limit matches the room in Polygon: 3 + 2 * 16 = 35 corners.
  Clip(triangle, edges.first(std::min(edges.size(), kMaxClipEdges)), out);
}

}  // namespace hall
