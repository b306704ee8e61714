// Triangles in an object's own space: what a drawable hands to the renderer. The drawable owns its
// geometry and refills it only when it has changed.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"

namespace hall {

class Texture;

struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};  // (0, 0) is the top left corner of the texture, (1, 1) the bottom right
  Color32 color;
};

struct Geometry {
  // The triangles from `firstIndex` up to the next run share one texture and material.
  struct Run {
    std::shared_ptr<const Texture> texture;  // null: the material's picture, with uv counted over that
    uint32_t material = 0;
    uint32_t firstIndex = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // clockwise, seen from the front
  std::vector<Run> runs;          // none: everything uses the first material

  // Keeps the memory.
  void Clear();

  // What is added from here on uses this texture, or that material's picture.
  void UseTexture(const std::shared_ptr<const Texture>& texture);
  void UseMaterial(uint32_t material);

  // Four vertices: bottom left, top left, top right, bottom right.
  void AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
               const Vertex& bottomRight);
  // `area` has y up, `uv` has y down: (uv.x, uv.y) lies at the area's top left corner.
  void AddQuad(const Rect& area, const Rect& uv, Color32 top, Color32 bottom);
  void AddQuad(const Rect& area, const Rect& uv, Color32 color) { AddQuad(area, uv, color, color); }
};

// Where painting has a drawable write the vertices that it moves apart (Drawable::MoveVerticesTo): one room
// for all of them, which stays in the cache. Whoever writes to it names what its vertices hold but for their
// places, or sets `laidOut` to null, so that the next one that would write the same writes only the places.
struct VertexRoom {
  std::vector<Vertex> vertices;
  const void* laidOut = nullptr;  // null: nothing known
  uint32_t laidOutAs = 0;
  // Of the drawable that wrote last: as many vertices as its geometry holds, unless it wrote another count
  // here, with other triangles than its last Build's, which it then says.
  uint32_t written = 0;
  bool relaid = false;
};

}  // namespace hall
