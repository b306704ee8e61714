// A shape in triangles. Shared and unchanging as an asset; a MeshRenderer copies it to bend it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace hall {

struct Mesh {
  static constexpr std::string_view kAssetKind = "mesh";

  std::vector<Vec3> positions;
  // Each of these is empty or has one entry per position.
  std::vector<Vec2> uvs;  // (0, 0) is the picture's top left corner
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  // Triangle corners, clockwise seen from the front; part n is painted with material n.
  std::vector<std::vector<uint32_t>> parts;

  // The asset at that address; a missing one is a fault, and null.
  static std::shared_ptr<const Mesh> Load(std::string_view address);

  // Whether the lists fit each other. An unsound mesh is not drawn.
  bool Sound() const;
  // The extent of the positions along each axis.
  Vec3 Size() const;

  // All centred on the origin. Flat shapes lie in the xy plane and face a camera that looks along z;
  // their vertices run in rows from the top left.
  static Mesh Grid(Vec2 size, int columns = 1, int rows = 1);
  // A grid with two sides: part 0 is the front, part 1 the back.
  static Mesh Card(Vec2 size, int columns = 1, int rows = 1);
  static Mesh Box(Vec3 size);
  static Mesh Sphere(Vec3 size, int columns = 24, int rows = 12);
  // Stands along y: part 0 is the wall, part 1 the two lids.
  static Mesh Cylinder(Vec3 size, int columns = 32);
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace hall
