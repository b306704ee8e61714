/*
 * Decides which mesh is painted and writes its triangles, with any lighting worked into the vertex
 * colours. A mesh that was set goes before the shape, whose own mesh is made when first asked for
 * and kept until the next change. Bent positions replace only the positions; uvs, normals, colours
 * and parts still come from the mesh, so the lengths must stay equal.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

// From the upper left, behind a camera that looks along z.
constexpr Vec3 kTowardLight{-0.36f, 0.56f, -0.746f};
// What a side turned away from the light keeps; one that faces it fully gets 1.
constexpr float kAmbientLight = 0.45f;

// Counts of zero or less fall back to the usual ones of the kind. A box ignores both counts, and a
// cylinder its rows.
Mesh MeshOf(const MeshRenderer::Shape& shape) {
  const auto columns = [&](int usual) { return shape.columns > 0 ? shape.columns : usual; };
  const auto rows = [&](int usual) { return shape.rows > 0 ? shape.rows : usual; };
  switch (shape.kind) {
    case MeshRenderer::Kind::Grid: return Mesh::Grid(shape.size, columns(1), rows(1));
    case MeshRenderer::Kind::Card: return Mesh::Card(shape.size, columns(1), rows(1));
    case MeshRenderer::Kind::Box: return Mesh::Box(shape.size);
    case MeshRenderer::Kind::Sphere: return Mesh::Sphere(shape.size, columns(24), rows(12));
    case MeshRenderer::Kind::Cylinder: return Mesh::Cylinder(shape.size, columns(32));
  }
  return {};
}

}  // namespace

void MeshRenderer::SetShape(const Shape& shape) {
  shape_ = shape;
  Reshape();
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
  // Checked before it is taken, because Build and Shade index the lists by vertex without looking
  // at their lengths.
  if (mesh && !mesh->Sound()) return ReportFault("The lists of a mesh do not fit each other");
  given_ = std::move(mesh);
  Reshape();
}

void MeshRenderer::Reshape() {
  shaped_.reset();
  // The bent positions belonged to the previous mesh and may not match the new one's length.
  bent_.clear();
  MarkDirty();
}

const Mesh& MeshRenderer::mesh() const {
  if (given_) return *given_;
  if (!shaped_) shaped_ = std::make_shared<const Mesh>(MeshOf(shape_));
  return *shaped_;
}

void MeshRenderer::SetVertices(std::span<const Vec3> positions) {
  if (positions.size() != mesh().positions.size())
    return ReportFault("A mesh cannot change its number of vertices");
  // A caller may pass back the bent list itself, and a vector must not be assigned from its own
  // range.
  if (positions.data() != bent_.data()) bent_.assign(positions.begin(), positions.end());
  MarkDirty();
}

Material& MeshRenderer::MaterialFor(size_t part) {
  if (part == 0) return material();
  // New entries copy the look the part had so far: with material 0 alone, asking for part 3 adds
  // three copies of it. Growing may move the list, so references handed out earlier must not be
  // kept.
  if (part > others_.size()) others_.resize(part, Material(MaterialAt(part)));
  // Reported on each call, since the caller may write through the reference.
  MaterialChanged();
  return others_[part - 1];
}

const Material& MeshRenderer::MaterialAt(size_t index) const {
  // With two others, index 5 becomes 2 and gives the last of them.
  index = std::min(index, others_.size());
  return index == 0 ? material() : others_[index - 1];
}

// Material 0 decides for the whole mesh. Without normals there is nothing to shade by, and Shade
// would read past an empty list.
bool MeshRenderer::Lit() const { return material().lit && !mesh().normals.empty(); }

// Shading follows the object's rotation.
bool MeshRenderer::Outdated() const { return builtLit_ || Lit(); }

// The geometry must come in empty: the indices are copied as they are, and Shade pairs vertices
// with normals by their order.
void MeshRenderer::Build(Geometry& geometry) {
  const Mesh& source = mesh();
  const std::vector<Vec3>& positions = vertices();
  const Color32 plain = VertexColor();
  // With its alpha at one, the renderer's colour tints the mesh's colours but leaves their alpha
  // alone.
  const Color own = color().WithAlpha(1);
  for (size_t i = 0; i < positions.size(); ++i) {
    Vertex& vertex = geometry.vertices.emplace_back(
        Vertex{positions[i], source.uvs.empty() ? Vec2(0) : source.uvs[i], plain});
    if (!source.colors.empty()) vertex.color = Color32::From(source.colors[i] * own);
  }
  for (uint32_t part = 0; part < source.parts.size(); ++part) {
    geometry.UseMaterial(part);
    geometry.indices.insert(geometry.indices.end(), source.parts[part].begin(), source.parts[part].end());
  }
  // Remembered so that after the light is switched off, Outdated still answers true until a build
  // without shading.
  builtLit_ = Lit();
  if (builtLit_) Shade(geometry);
}

void MeshRenderer::Shade(Geometry& geometry) const {
  // Turning the light into the mesh's own space once spares turning every normal.
  const Vec3 light = glm::inverse(object().rotation()) * kTowardLight;
  const Vec3* normal = mesh().normals.data();
  for (Vertex& vertex : geometry.vertices) {
    // Normals facing away are clamped to 0 and keep the ambient share: a channel of 200 becomes
    // 90.
    const float brightness =
        kAmbientLight + (1 - kAmbientLight) * std::clamp(glm::dot(*normal++, light), 0.0f, 1.0f);
    for (uint8_t* channel : {&vertex.color.r, &vertex.color.g, &vertex.color.b}) {
      *channel = static_cast<uint8_t>(*channel * brightness);
    }
  }
}

void MeshRenderer::Shape::Describe(Type<Shape>& type) {
  type.Field("kind", &Shape::kind).Field("size", &Shape::size);
  type.Field("columns", &Shape::columns).Field("rows", &Shape::rows);
}

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Drawable>().Computed("picture", &MeshRenderer::picture, &MeshRenderer::SetPicture);
  type.Property("shape", &MeshRenderer::shape, &MeshRenderer::SetShape);
  // Reads what was set, not mesh(), so it is null while the shape is painted.
  type.Property("mesh", [](const MeshRenderer& self) { return self.given_; }, &MeshRenderer::SetMesh);
  type.Property(
      "otherMaterials", [](const MeshRenderer& self) -> const std::vector<Material>& { return self.others_; },
      [](MeshRenderer& self, const std::vector<Material>& others) {
        self.others_ = others;
        self.MaterialChanged();
      });
}

}  // namespace hall
