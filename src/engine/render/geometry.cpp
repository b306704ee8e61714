/*
 * Gathers quads into vertex and index lists and cuts the indices into runs: choosing a texture or
 * material marks the current end of the indices, so the choice has to come before the quads it is
 * for.
 */
#include "engine/render/geometry.h"

#include <utility>

namespace hall {
namespace {

void StartRun(Geometry& geometry, const std::shared_ptr<const Texture>& texture, uint32_t material) {
  auto& runs = geometry.runs;
  const auto next = static_cast<uint32_t>(geometry.indices.size());
  // Triangles added before any choice get a run of their own with the first material, as the new
  // run starts only after them.
  if (runs.empty() && next > 0) runs.emplace_back();
  // A run without triangles gives way: A, six indices, B, then A again drops B at 6 and carries on
  // with A.
  if (!runs.empty() && runs.back().firstIndex == next) runs.pop_back();
  if (!runs.empty() && runs.back().texture == texture && runs.back().material == material) return;
  runs.push_back({texture, material, next});
}

}  // namespace

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}

void Geometry::UseTexture(const std::shared_ptr<const Texture>& texture) { StartRun(*this, texture, 0); }

void Geometry::UseMaterial(uint32_t material) { StartRun(*this, nullptr, material); }

void Geometry::AddQuad(const Vertex& bottomLeft, const Vertex& topLeft, const Vertex& topRight,
                       const Vertex& bottomRight) {
  const auto first = static_cast<uint32_t>(vertices.size());
  // One at a time: inserting a list goes through the general case, which costs more than the copies.
  for (const Vertex* vertex : {&bottomLeft, &topLeft, &topRight, &bottomRight}) vertices.push_back(*vertex);
  // Two triangles over a shared diagonal; after 4 vertices the indices are 4, 5, 6, 4, 6, 7.
  for (const uint32_t index : {first, first + 1, first + 2, first, first + 2, first + 3})
    indices.push_back(index);
}

void Geometry::AddQuad(const Rect& area, const Rect& uv, Color32 top, Color32 bottom) {
  const float right = area.x + area.width;
  const float upper = area.y + area.height;
  const float uvRight = uv.x + uv.width;
  const float uvLower = uv.y + uv.height;
  AddQuad({{area.x, area.y, 0}, {uv.x, uvLower}, bottom}, {{area.x, upper, 0}, {uv.x, uv.y}, top},
          {{right, upper, 0}, {uvRight, uv.y}, top}, {{right, area.y, 0}, {uvRight, uvLower}, bottom});
}

}  // namespace hall
