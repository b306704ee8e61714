/*
 * Builds the plain shapes as indexed triangles, and checks and measures meshes. The shapes all
 * come from one sheet builder, which walks a grid of uvs and asks a function for the position and
 * normal at each. Sheets do not share vertices, so where two meet, each keeps its own normals and
 * uvs.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hall {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A full sheet has 257 * 257 = 66049 vertices, more than 16-bit indices could reach.
constexpr int kMaxSegments = 256;

struct Point {
  Vec3 position;
  Vec3 normal;
};

// Adds a sheet of cells to a part. `surface` places each uv; seen from the front, u runs right and v down.
template <class Surface>
void AddSheet(Mesh& mesh, size_t part, int columnCount, int rowCount, Surface surface) {
  // Counts below one become one, which also keeps the division for uv away from zero.
  const auto columns = static_cast<uint32_t>(std::clamp(columnCount, 1, kMaxSegments));
  const auto rows = static_cast<uint32_t>(std::clamp(rowCount, 1, kMaxSegments));
  // Only ever grows the list, so several sheets can go into the same part.
  mesh.parts.resize(std::max(mesh.parts.size(), part + 1));
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      const Point point = surface(uv);
      const auto here = static_cast<uint32_t>(mesh.positions.size());
      mesh.positions.push_back(point.position);
      mesh.normals.push_back(point.normal);
      mesh.uvs.push_back(uv);
      // The last row and column close the cells before them and start none: 2 by 1 cells take 6
      // vertices and 12 indices.
      if (row == rows || column == columns) continue;
      // These vertices are added only when the next row is walked. A single cell gives 2, 0, 1 and
      // 2, 1, 3.
      const uint32_t below = here + columns + 1;
      mesh.parts[part].insert(mesh.parts[part].end(), {below, here, here + 1, below, here + 1, below + 1});
    }
  }
}

// A flat side of a box of that size, given the directions that are right and up for who faces it.
void AddFace(Mesh& mesh, size_t part, Vec3 size, Vec3 right, Vec3 up, int columns = 1, int rows = 1) {
  // In this order the normal points at the viewer: right +x and up +y give -z.
  const Vec3 normal = glm::cross(up, right);
  AddSheet(mesh, part, columns, rows, [&](Vec2 uv) {
    // A flat shape has a z size of 0, which cancels the push along the normal; for a box it moves
    // the face out by half the size.
    return Point{(right * (uv.x - 0.5f) + up * (0.5f - uv.y) + normal * 0.5f) * size, normal};
  });
}

// Round the y axis, with the middle of the picture facing a camera that looks along z.
Vec3 Around(float u) { return {-std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u)}; }

// A lid is a sheet with one edge drawn together at the centre. Which edge that is depends on the
// side, so that the triangles of both lids are clockwise seen from outside.
void AddLid(Mesh& mesh, Vec3 size, int columns, float side) {
  const size_t first = mesh.positions.size();
  AddSheet(mesh, 1, columns, 1, [&](Vec2 uv) {
    const float radius = side > 0 ? uv.y : 1 - uv.y;
    return Point{(Around(uv.x) * radius + Vec3(0, side, 0)) * 0.5f, {0, side, 0}};
  });
  for (size_t i = first; i < mesh.positions.size(); ++i) {
    // Replaces the sheet's uvs with a flat view of the disc. This must come before the scaling,
    // while x and z still lie within -0.5 to 0.5 and so give 0 to 1.
    mesh.uvs[i] = {0.5f + mesh.positions[i].x, 0.5f - side * mesh.positions[i].z};
    mesh.positions[i] *= size;
  }
}

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kAway{0, 0, 1};

}  // namespace

bool Mesh::Sound() const {
  const auto fits = [this](const auto& list) { return list.empty() || list.size() == positions.size(); };
  const auto whole = [this](const std::vector<uint32_t>& part) {
    return part.size() % 3 == 0 &&
           std::ranges::all_of(part, [this](uint32_t index) { return index < positions.size(); });
  };
  return fits(uvs) && fits(normals) && fits(colors) && std::ranges::all_of(parts, whole);
}

Vec3 Mesh::Size() const {
  if (positions.empty()) return Vec3(0);
  // Starting from a real position rather than zero keeps the origin out of it: x from 2 to 5
  // measures 3.
  Vec3 low = positions.front();
  Vec3 high = low;
  for (const Vec3& position : positions) {
    low = glm::min(low, position);
    high = glm::max(high, position);
  }
  return high - low;
}

Mesh Mesh::Grid(Vec2 size, int columns, int rows) {
  Mesh mesh;
  AddFace(mesh, 0, Vec3(size, 0), kRight, kUp, columns, rows);
  return mesh;
}

Mesh Mesh::Card(Vec2 size, int columns, int rows) {
  Mesh mesh = Grid(size, columns, rows);
  // Turning right round also turns the normal, so the picture is not mirrored when seen from
  // behind.
  AddFace(mesh, 1, Vec3(size, 0), -kRight, kUp, columns, rows);
  return mesh;
}

Mesh Mesh::Box(Vec3 size) {
  Mesh mesh;
  // The four sides first, then top and bottom, whose up lies along z. With four vertices per face,
  // the edges stay sharp under light.
  for (const Vec3 right : {kRight, kAway, -kRight, -kAway}) AddFace(mesh, 0, size, right, kUp);
  for (const Vec3 up : {kAway, -kAway}) AddFace(mesh, 0, size, kRight, up);
  return mesh;
}

Mesh Mesh::Sphere(Vec3 size, int columns, int rows) {
  Mesh mesh;
  // Row 0 is the top pole and the last row the bottom one. The first and last columns coincide in
  // space but have u 0 and 1, so the picture closes at the seam.
  AddSheet(mesh, 0, columns, rows, [&](Vec2 uv) {
    const Vec3 normal = Around(uv.x) * std::sin(kPi * uv.y) + kUp * std::cos(kPi * uv.y);
    return Point{normal * size * 0.5f, normal};
  });
  return mesh;
}

Mesh Mesh::Cylinder(Vec3 size, int columns) {
  Mesh mesh;
  AddSheet(mesh, 0, columns, 1,
           [&](Vec2 uv) { return Point{(Around(uv.x) * 0.5f + kUp * (0.5f - uv.y)) * size, Around(uv.x)}; });
  AddLid(mesh, size, columns, 1);
  AddLid(mesh, size, columns, -1);
  return mesh;
}

}  // namespace hall
