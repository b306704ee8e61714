/*
 * Appends the triangles of one shape at a time to a geometry, in white, with picture coordinates
 * and alpha set. AddWhole lays one clipped rectangle, and AddSliced and AddTiled are grids of such
 * rectangles. AddSector and AddRounded build fans around the area's centre instead, and number
 * their indices from the vertices already present, so shapes can share a geometry. Areas need
 * sides above zero, because At divides by them.
 */
#include "engine/widgets/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hall {
namespace {

// Bounds the number of rectangles that a tiny tile in a large area can cause.
constexpr float kMostTilesAlong = 128;
// Width of the fading band along a rounded outline, in the area's units.
constexpr float kEdgeSoftness = 1;

// The vertex at a point of the area.
Vertex At(Vec2 point, const Rect& area, const Rect& uv, uint8_t alpha = 255) {
  // Picture coordinates run down while the area's y runs up: in an area from 0 to 100, y 75 gives
  // 0.25.
  const Vec2 share((point.x - area.x) / area.width, (area.y + area.height - point.y) / area.height);
  return {{point, 0}, Vec2(uv.x, uv.y) + share * Vec2(uv.width, uv.height), {255, 255, 255, alpha}};
}

uint32_t NextIndex(const Geometry& geometry) { return static_cast<uint32_t>(geometry.vertices.size()); }

// By how much a pair of borders must shrink to fit a length.
float Squeeze(float borders, float length) { return borders > length ? length / borders : 1; }

}  // namespace

void AddWhole(Geometry& geometry, const Rect& area, const Rect& uv, const Rect& window) {
  const float left = std::max(area.x, window.x);
  const float right = std::min(area.x + area.width, window.x + window.width);
  const float bottom = std::max(area.y, window.y);
  const float top = std::min(area.y + area.height, window.y + window.height);
  // Also drops cells without width or height before At would divide by zero.
  if (right <= left || top <= bottom) return;
  geometry.AddQuad(At({left, bottom}, area, uv), At({left, top}, area, uv), At({right, top}, area, uv),
                   At({right, bottom}, area, uv));
}

void AddSliced(Geometry& geometry, const Rect& area, const Picture& picture, const Rect& window) {
  const Border& border = picture.border;
  // Both axes shrink alike, so that round corners stay round.
  const float scale = std::min(Squeeze(border.left + border.right, area.width),
                               Squeeze(border.top + border.bottom, area.height));
  const float right = area.x + area.width;
  const float top = area.y + area.height;
  // Only the positions shrink, not the picture coordinates below: borders of 40 and 40 in a width
  // of 60 become 30 each and still show their whole part of the picture.
  const std::array xs = {area.x, area.x + border.left * scale, right - border.right * scale, right};
  const std::array ys = {top, top - border.top * scale, area.y + border.bottom * scale, area.y};
  const std::array us = {0.0f, border.left / picture.size.x, 1 - border.right / picture.size.x, 1.0f};
  const std::array vs = {0.0f, border.top / picture.size.y, 1 - border.bottom / picture.size.y, 1.0f};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      AddWhole(geometry, {xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]},
               {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, window);
    }
  }
}

void AddTiled(Geometry& geometry, const Rect& area, Vec2 tile) {
  // An area 1000 wide with tiles 2 wide gets tiles of 7.8125 instead.
  tile = glm::max(tile, area.Size() / kMostTilesAlong);
  for (float row = 0; row * tile.y < area.height; ++row) {
    for (float column = 0; column * tile.x < area.width; ++column) {
      // Rows start at the top, and the area cuts the last one: with height 100 and tiles of 40,
      // the third row shows its upper 20.
      AddWhole(geometry,
               {area.x + column * tile.x, area.y + area.height - (row + 1) * tile.y, tile.x, tile.y},
               {0, 0, 1, 1}, area);
    }
  }
}

void AddSector(Geometry& geometry, const Rect& area, const Rect& uv, float share, bool clockwise) {
  if (share <= 0) return;
  const auto rim = [&](float degrees) {
    const Vec2 heading(std::sin(glm::radians(degrees)) * (clockwise ? 1.0f : -1.0f),
                       std::cos(glm::radians(degrees)));
    // Dividing by the larger part moves the point from the circle to the square around it; 45
    // degrees thus lands exactly on a corner, whatever the area's proportions.
    const Vec2 onSquare = heading / std::max(std::abs(heading.x), std::abs(heading.y));
    return At(area.Centre() + onSquare * area.Size() / 2.0f, area, uv);
  };
  const uint32_t center = NextIndex(geometry);
  geometry.vertices.push_back(At(area.Centre(), area, uv));
  geometry.vertices.push_back(rim(0));
  // Stopping at each corner keeps the outline rectangular. A share of 0.5 makes three triangles,
  // ending at 45, 135 and 180 degrees.
  for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f, 360.0f}) {
    const uint32_t next = NextIndex(geometry);
    geometry.vertices.push_back(rim(std::min(corner, share * 360)));
    // The swap gives both directions the same winding.
    geometry.indices.insert(geometry.indices.end(),
                            {center, clockwise ? next - 1 : next, clockwise ? next : next - 1});
    if (corner >= share * 360) break;
  }
}

// A fan, inside a thin band that fades to nothing at the outline.
void AddRounded(Geometry& geometry, const Rect& area, const Rect& uv, float radius) {
  const Vec2 half = area.Size() / 2.0f;
  // Limited to half the shorter side, so a huge radius makes a circle of a square and a pill of an
  // oblong.
  radius = std::min({radius, half.x, half.y});
  // Larger arcs get more steps: radius 16 gives 8, and from 144 on it stays at 24.
  const int steps = std::clamp(static_cast<int>(std::sqrt(radius) * 2), 2, 24);
  const uint32_t center = NextIndex(geometry);
  geometry.vertices.push_back(At(area.Centre(), area, uv));

  float start = 0;
  // Clockwise from the top right, in step with the angle, so the points follow the outline without
  // a jump.
  for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
    const Vec2 hub = area.Centre() + corner * (half - radius);
    for (int step = 0; step <= steps; ++step) {
      const float angle = glm::radians(start + 90.0f * static_cast<float>(step) / static_cast<float>(steps));
      const Vec2 heading(std::sin(angle), std::cos(angle));
      // Each step adds a pair, the opaque inner point first and then the clear outer one; the
      // indices below rely on that order.
      geometry.vertices.push_back(At(hub + heading * std::max(radius - kEdgeSoftness, 0.0f), area, uv));
      geometry.vertices.push_back(At(hub + heading * radius, area, uv, 0));
    }
    start += 90;
  }
  const uint32_t end = NextIndex(geometry);
  for (uint32_t inner = center + 1; inner < end; inner += 2) {
    // The last pair joins the first, which closes the ring.
    const uint32_t next = inner + 2 < end ? inner + 2 : center + 1;
    geometry.indices.insert(geometry.indices.end(),
                            {center, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
  }
}

}  // namespace hall
