#include "engine/render/drawable.h"

#include "engine/base/prefetch.h"
#include "engine/base/type.h"

namespace hall {
namespace {

// Offers one member of the material as if it were the drawable's own, for templates and clips.
template <auto kMember>
void OfferMaterial(Type<Drawable>& type, std::string_view name) {
  using Member = std::remove_reference_t<decltype(Material().*kMember)>;
  type.Computed(
      name, [](const Drawable& self) { return self.material().*kMember; },
      [](Drawable& self, Member value) { self.material().*kMember = value; });
}

}  // namespace

void Drawable::SetColor(const Color& color) {
  SetAlpha(color.a);
  const Vec3 rgb(color.r, color.g, color.b);
  if (rgb == rgb_) return;
  rgb_ = rgb;
  MarkDirty();
}

// Vertices that painting found apart are written into the geometry once something else reads it; painting
// finds them apart again, in its room, after any frame that did so.
const Geometry& Drawable::Refreshed(VertexRoom* room) {
  const bool changed = dirty_ || Outdated();
  if (!changed && !verticesApart_) return geometry_;
  if (room) {
    room->written = static_cast<uint32_t>(geometry_.vertices.size());
    room->relaid = false;
  }
  if (room && MoveVerticesTo(*room)) {
    verticesApart_ = true;
    if (changed || room->relaid) {
      dirty_ = false;
      ++plans_.revision;
    }
    if (room->relaid) ++plans_.layout;
    return geometry_;
  }
  if (!MoveVertices(geometry_)) {
    geometry_.Clear();
    Build(geometry_);
    ++plans_.layout;
  }
  dirty_ = verticesApart_ = false;
  ++plans_.revision;
  return geometry_;
}

// As much as one quad takes; the processor follows longer lists by itself. The plans of the runs after the
// first lie apart, as a figure's shadow's does. Vertices that were moved apart last time mostly are again,
// and are not read where they lie, nor are the indices and runs handed over with them, which many share.
void Drawable::PrefetchParts() const {
  object().PrefetchTransform();
  if (!verticesApart_) {
    Prefetch(geometry_.vertices.data(), 4 * sizeof(Vertex));
    Prefetch(geometry_.indices.data(), 6 * sizeof(uint32_t));
  }
  if (!plans_.more.empty()) Prefetch(plans_.more.data(), sizeof(RunPlan));
  PrefetchFrameReads();
}

void Visual::ClearAlphaMarks(uint64_t revision) {
  for (std::atomic<uint64_t>& marks : alphaMarks_) {
    if (marks.load(std::memory_order_relaxed) != 0) marks.store(0, std::memory_order_relaxed);
  }
  alphaMarksCleared_ = revision;
}

void Drawable::ClearChangeMarks() {
  // Nothing was marked since they were last cleared.
  if (changeMarksCleared_ == Changes()) return;
  for (std::atomic<uint64_t>& marks : changeMarks_) {
    if (marks.load(std::memory_order_relaxed) != 0) marks.store(0, std::memory_order_relaxed);
  }
  changeMarksCleared_ = Changes();
}

Color32 Drawable::VertexColor() const { return Color32::From({rgb_.x, rgb_.y, rgb_.z, 1}); }

void Drawable::Describe(Type<Drawable>& type) {
  type.Property("color", &Drawable::color, &Drawable::SetColor)
      .Computed("alpha", &Drawable::alpha, &Drawable::SetAlpha);
  type.Property("depth", &Drawable::depth, &Drawable::SetDepth);
  type.Property(
      "material", [](const Drawable& self) -> const Material& { return self.material(); },
      &Drawable::SetMaterial);
  type.Computed(
      "shader", [](const Drawable& self) { return self.material().shader(); }, &Drawable::SetShader);
  OfferMaterial<&Material::tint>(type, "tint");
  OfferMaterial<&Material::flash>(type, "flash");
  OfferMaterial<&Material::offset>(type, "textureOffset");
  OfferMaterial<&Material::scale>(type, "textureScale");
  OfferMaterial<&Material::grey>(type, "grey");
  OfferMaterial<&Material::additive>(type, "additive");
  OfferMaterial<&Material::oneSided>(type, "oneSided");
}

}  // namespace hall
