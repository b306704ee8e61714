// One frame, ready for the GPU: triangles in world space, cut into draw calls and camera passes.
// The draw list fills it and the painter reads it; its memory is kept from frame to frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/packed_heap.h"
#include "engine/render/picture.h"

namespace hall {

// Most of what a frame draws lies in the plane z = 0, so a vertex holds its place in that plane alone; the z
// of those that lie off it are kept apart (`Frame::depths`), which spares a busy frame a sixth of what it
// writes.
struct FrameVertex {
  Vec2 position;
  Vec2 uv;
  Color32
      color;  // alpha multiplied in; with alpha 0 it adds, so additive things need no draw call of their own
};
static_assert(sizeof(FrameVertex) == 20);

// Each program can do all that the ones before it do, and costs more.
enum class Program : uint8_t { Plain, Effects, Ripple };

// What a draw call cannot vary.
struct PaintState {
  enum class Depth : uint8_t { Ignore, Test, Write };

  const Texture* texture = nullptr;  // null: the shared sheet
  Depth depth = Depth::Ignore;
  bool repeats = false;
  bool ripple = false;

  bool operator==(const PaintState&) const = default;
};

// An index counts from its draw call's first vertex (`DrawCall::firstVertex`), in half the room of a full
// one. A call's first vertex is worked out from where each of its runs lies alone (VertexBaseFor), so that a
// run written where it lay in the last frame finds the same indices there.
using FrameIndex = uint16_t;
inline constexpr uint32_t kCallVertices = uint32_t{1} << 16;  // as many as a call's indices can reach
inline constexpr uint32_t kVertexBaseStep = kCallVertices / 2;

// What the indices of the vertices from `first` up to `end` count from: the multiple of kVertexBaseStep at or
// before `first`, unless they reach beyond what indices counted from there can; a call holds runs of one
// base.
inline uint32_t VertexBaseFor(uint32_t first, uint32_t end) {
  const uint32_t base = first & ~(kVertexBaseStep - 1);
  return end - base <= kCallVertices ? base : first;
}

struct DrawCall {
  PaintState state;
  std::shared_ptr<const Texture> keepsTexture;
  Program program = Program::Plain;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  uint32_t firstVertex = 0;  // what its indices count from
  bool depths = false;       // its vertices' z lie in `Frame::depths`; else all of them lie at z = 0
};

struct Pass {
  Mat4 viewProjection{1};
  std::shared_ptr<const Texture> target;  // null: the screen
  std::optional<Color> clear;
  bool hasSolids = false;
  size_t firstCall = 0;
  size_t callCount = 0;
};

// A list that keeps its memory and its elements from frame to frame, so that to grow it writes nothing: the
// grown part holds what it held before, for the caller to overwrite.
template <class T>
class FrameList {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return store_.data(); }
  const T* data() const { return store_.data(); }
  T& operator[](size_t i) { return store_[i]; }
  const T& operator[](size_t i) const { return store_[i]; }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }

  void clear() { size_ = reached_ = 0; }
  // Only ever shortens it.
  void Shorten(size_t size) { size_ = std::min(size, size_); }
  // The first of `count` more at the end.
  T* Grow(size_t count) {
    if (size_ + count > room_) {
      store_.resize(std::max(size_ + count, 2 * room_));
      room_ = store_.size();
    }
    reached_ = std::max(reached_, size_ + count);
    return data() + std::exchange(size_, size_ + count);
  }
  // How far it has been grown since it was cleared: what lies beyond still holds what it held before.
  size_t reached() const { return reached_; }
  void Append(std::span<const T> items) { std::ranges::copy(items, Grow(items.size())); }

 private:
  PackedList<T> store_;  // a megabyte or more of it lies in huge pages
  size_t room_ = 0;      // the store's size, which the store itself would work out by a division
  size_t size_ = 0;
  size_t reached_ = 0;
};

struct Frame {
  FrameList<FrameVertex> vertices;
  // Of each vertex, the flash, with the amount of grey in place of alpha: as many as there are vertices, but
  // written only under the calls whose program reads them (Program::Effects and after); under the others they
  // hold whatever they held, as a plain program shows neither.
  FrameList<Color32> effects;
  // Of each vertex, its z: written only under the calls that say so (`DrawCall::depths`), whose vertices
  // do not all lie at z = 0; under the others they hold whatever they held. Empty while no call reads them.
  FrameList<float> depths;
  FrameList<FrameIndex> indices;
  std::vector<DrawCall> calls;
  std::vector<Pass> passes;
};

}  // namespace hall
