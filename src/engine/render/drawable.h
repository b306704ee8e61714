// The base of every component that paints: widgets, meshes, particles and trails. They all sort
// together, fade with their ancestors and are clipped by the panels above them (see draw_order.h).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/run_plan.h"
#include "engine/scene/component.h"

namespace hall {

class Drawable;
class Panel;

// What drawables and panels share: an alpha for everything on and below their object, and a depth.
class Visual : public Component {
 public:
  Visual() { visual_ = true; }

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) {
    if (std::exchange(alpha_, alpha) == alpha) return;
    alphaRevision_.fetch_add(1, std::memory_order_relaxed);
    const size_t bit = AlphaBit();
    alphaMarks_[bit / 64].fetch_or(uint64_t{1} << bit % 64, std::memory_order_relaxed);
  }
  // Counts the changes to any visual's alpha.
  static uint64_t AlphaRevision() { return alphaRevision_.load(std::memory_order_relaxed); }
  // Whether this alpha may have changed since the marks were last cleared: false only if it has not. A
  // visual shares its mark with a few others, which then read as changed too.
  bool AlphaMarked() const {
    const size_t bit = AlphaBit();
    return (alphaMarks_[bit / 64].load(std::memory_order_relaxed) >> bit % 64 & 1) != 0;
  }
  // For one that has followed every change up to `revision` (what AlphaRevision gave): the marks start
  // again from it.
  static void ClearAlphaMarks(uint64_t revision);
  // The revision at which the marks were last cleared: they hold what changed since for whoever had
  // followed the changes up to it.
  static uint64_t AlphaMarksCleared() { return alphaMarksCleared_; }
  // Asks for the line that alpha() reads.
  void PrefetchAlpha() const { __builtin_prefetch(&alpha_); }
  // Where alpha() reads, for a walk that notes it to ask for it ahead later.
  const void* AlphaPlace() const { return &alpha_; }
  int depth() const { return depth_; }
  void SetDepth(int depth) {
    if (std::exchange(depth_, depth) != depth) Object::ShapeChanged(object_);
  }

  // These spare the frame's walk a cast.
  Drawable* AsDrawable() const { return drawable_; }
  Panel* AsPanel() const { return panel_; }

 protected:
  explicit Visual(Drawable* self) : Visual() { drawable_ = self; }
  explicit Visual(Panel* self) : Visual() { panel_ = self; }

 private:
  static inline std::atomic<uint64_t> alphaRevision_{1};  // visuals may be made while loading
  // A bit for a few visuals each, set as one of their alphas changes, so that following the changes reads
  // only the visuals that may have changed: small enough that a frame finds them in a few lines.
  static constexpr int kAlphaMarkBits = 15;
  static inline std::array<std::atomic<uint64_t>, (size_t{1} << kAlphaMarkBits) / 64> alphaMarks_{};
  static inline uint64_t alphaMarksCleared_ = 0;
  size_t AlphaBit() const {
    return (reinterpret_cast<uintptr_t>(this) >> 6) * 0x9e3779b97f4a7c15u >> (64 - kAlphaMarkBits);
  }

  Drawable* drawable_ = nullptr;
  Panel* panel_ = nullptr;
  float alpha_ = 1;
  int depth_ = 0;
};

inline Visual* Component::AsVisual() const {
  return visual_ ? static_cast<Visual*>(const_cast<Component*>(this)) : nullptr;
}

class Drawable : public Visual {
 public:
  Drawable() : Visual(this) {}

  // The colour's alpha is alpha(), which children inherit; they do not inherit the rest.
  Color color() const { return {rgb_.x, rgb_.y, rgb_.z, alpha()}; }
  void SetColor(const Color& color);

  // May be changed freely at any time, through this: whoever takes the material to change it counts as
  // having changed it (see materialRevision()). Reading goes through the const one.
  Material& material() {
    MaterialChanged();
    return material_;
  }
  const Material& material() const { return material_; }
  void SetMaterial(const Material& material) { this->material() = material; }
  virtual const Material& MaterialAt(size_t /*index*/) const { return material_; }
  void SetShader(const std::string& name) { material().SetShader(name); }
  const PicturePtr& picture() const { return material_.picture; }
  virtual void SetPicture(PicturePtr picture) { material().picture = std::move(picture); }
  void SetGrey(bool grey) { material().grey = grey; }
  void SetAdditive(bool additive) { material().additive = additive; }
  // Moves on each time that any of its materials may have changed, so that what was painted at one
  // revision was painted with the materials that it still has.
  uint32_t materialRevision() const { return materialRevision_; }

  // The current triangles, rebuilt first when something has changed. Inline where nothing can have, which
  // reads the one line of it that a drawable kept painted reads.
  const Geometry& geometry() {
    if (!dirty_ && !verticesApart_ && outdatedByMaterial_ && askedMaterialRevision_ == materialRevision_)
      return geometry_;
    return Refreshed(nullptr);
  }
  // Whether the triangles are in world space rather than the object's own.
  virtual bool InWorldSpace() const { return false; }
  // Whether it shows particles now, which come out by chance: the picture check leaves them out.
  virtual bool ShowsParticles() const { return false; }
  // The same, asked only of a type that may say so.
  bool PlacedInWorld() const { return !ownSpace_ && InWorldSpace(); }
  // Asks for the memory that painting it is about to read.
  void PrefetchParts() const;
  // Counts the changes that can outdate what any drawable was painted as: a rebuild asked for (MarkDirty),
  // or a material handed out to be changed. While it stands, a drawable that is asked nothing else before
  // its geometry is used (a sprite: OutdatedOnlyByMaterial, KeepsToOwnSpace) has the geometry, plans and
  // materials that it had, so that painting one kept need not read it.
  static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }
  // Whether this one may have changed so since the marks were last cleared: false only if it has not. A
  // drawable shares its mark with a few others, which then read as changed too. In a busy scene something
  // changes in every frame, and the marks tell which of those kept painted stand as they were without a
  // look at each.
  bool ChangeMarked() const {
    const size_t bit = ChangeBit();
    return (changeMarks_[bit / 64].load(std::memory_order_relaxed) >> bit % 64 & 1) != 0;
  }
  // The marks start again from the present count of changes.
  static void ClearChangeMarks();
  // The count of changes at which the marks were last cleared: they hold what changed since.
  static uint64_t ChangeMarksCleared() { return changeMarksCleared_; }

  static void Describe(Type<Drawable>& type);

 protected:
  // Fills the emptied `geometry`. Vertex colours carry the red, green and blue of color(), where
  // they apply; alpha() and the material are applied by the renderer. Runs only for a frame that is drawn.
  virtual void Build(Geometry& geometry) = 0;
  // Asked before each use: whether something that calls no setter has outdated the last Build.
  virtual bool Outdated() const { return false; }
  // For a type whose Outdated can say so only once one of its materials changed since it last asked
  // (MaterialChangedSinceAsked): it is not asked before.
  void OutdatedOnlyByMaterial() { outdatedByMaterial_ = true; }
  // For a type whose triangles are always in its object's own space: InWorldSpace is not asked.
  void KeepsToOwnSpace() { ownSpace_ = true; }
  // Asked in place of a Build: may write the vertices of the last Build's `geometry` again where they are,
  // when no more than where they lie and their colours has changed, keeping its triangles and their uv, and
  // say that it did; false asks for the Build.
  virtual bool MoveVertices(Geometry& /*geometry*/) { return false; }
  // Asked before MoveVertices by painting, of a type whose moved vertices can be worked out whole from its
  // own fields: may write all the vertices, uv and colours too, that MoveVertices would leave in the last
  // Build's geometry, to the bit, to the front of the room's, grown to hold them if it must, and say that it
  // did; false asks for MoveVertices. A type whose count of vertices changed may write what a Build would
  // make instead, setting the room's `written` to their count and `relaid`, and hand over their triangles
  // through IndicesApart; MoveVertices then holds only for a geometry laid out as what it wrote last. The
  // geometry's vertices are written then only once something else reads them. Asked again with nothing
  // changed, it writes the same.
  virtual bool MoveVerticesTo(VertexRoom& /*room*/) { return false; }
  // The indices that painting reads with the vertices of a MoveVerticesTo: by default the geometry's own;
  // a type whose triangles many others share, index for index, may hand over a copy that they all read.
  virtual std::span<const uint32_t> IndicesApart() const { return geometry_.indices; }
  // The same for the runs: a type whose MoveVerticesTo writes other runs than the last Build's, with
  // `relaid`, hands over theirs.
  virtual std::span<const Geometry::Run> RunsApart() const { return geometry_.runs; }
  // For a type whose runs are laid out afresh in most frames, as many as it has: painting keeps nothing of
  // them from frame to frame, which would only be written and never read.
  void KeepsNoPlans() { keepsPlans_ = false; }
  void MarkDirty() {
    dirty_ = true;
    Changed();
  }
  // For a subclass with materials of its own, each time it hands one out to be changed.
  void MaterialChanged() {
    ++materialRevision_;
    Changed();
  }
  // Whether any of its materials may have changed since this was last asked, for a subclass whose geometry
  // follows one: it reads what painting reads anyway, and spares a look at the material itself.
  bool MaterialChangedSinceAsked() const {
    if (askedMaterialRevision_ == materialRevision_) return false;
    askedMaterialRevision_ = materialRevision_;
    return true;
  }
  // color() with full alpha.
  Color32 VertexColor() const;

 private:
  friend class DrawList;

  // Painting's geometry(): a type that moves its vertices apart writes them to `room` instead, where
  // `verticesApart_` then says that they lie.
  const Geometry& PaintedGeometry(VertexRoom& room) {
    if (!dirty_ && !verticesApart_ && outdatedByMaterial_ && askedMaterialRevision_ == materialRevision_)
      return geometry_;
    return Refreshed(&room);
  }
  // Where painting finds the vertices and indices of what PaintedGeometry returned.
  std::span<const Vertex> PaintedVertices(const VertexRoom& room) const {
    return verticesApart_ ? std::span(room.vertices.data(), room.written) : std::span(geometry_.vertices);
  }
  std::span<const uint32_t> PaintedIndices() const {
    return verticesApart_ ? IndicesApart() : std::span(geometry_.indices);
  }
  std::span<const Geometry::Run> PaintedRuns() const {
    return verticesApart_ ? RunsApart() : std::span(geometry_.runs);
  }
  const Geometry& Refreshed(VertexRoom* room);
  // Only the main thread paints, and a drawable that another thread changes while loading is not yet in
  // the scene: what counts is that the count moves, not by how much, so that it takes no locked increment.
  // Its mark is another's too, which the other thread must not take back.
  void Changed() {
    changes_.store(changes_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    const size_t bit = ChangeBit();
    changeMarks_[bit / 64].fetch_or(uint64_t{1} << bit % 64, std::memory_order_relaxed);
  }
  size_t ChangeBit() const {
    return (reinterpret_cast<uintptr_t>(this) >> 6) * 0x9e3779b97f4a7c15u >> (64 - kChangeMarkBits);
  }

  static inline std::atomic<uint64_t> changes_{1};
  // As the visuals' marks of their alphas: small enough that a frame finds them in a few lines.
  static constexpr int kChangeMarkBits = 15;
  static inline std::array<std::atomic<uint64_t>, (size_t{1} << kChangeMarkBits) / 64> changeMarks_{};
  static inline uint64_t changeMarksCleared_ = 0;

  // What painting an unchanged drawable reads comes first, within a line of the visual's alpha: the flags,
  // the material's and the plans' revisions.
  Vec3 rgb_{1};
  bool dirty_ = true;
  bool outdatedByMaterial_ = false;
  bool ownSpace_ = false;
  bool verticesApart_ = false;  // painting found the vertices in its room, and the geometry's lag behind
  bool keepsPlans_ = true;
  uint32_t materialRevision_ = 0;
  mutable uint32_t askedMaterialRevision_ = 0;
  RunPlans plans_;
  Material material_;
  Geometry geometry_;
};

}  // namespace hall
