// Turns geometry, handed over in painting order, into a frame: moves it into world space, colours and
// clips it, and joins it into as few draw calls as the order allows. Owned by the draw list.
#pragma once

#include <optional>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/clipper.h"
#include "engine/render/frame.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/run_plan.h"
#include "engine/render/texture_sheet.h"

namespace hall {

// How a run was painted, for one that its owner keeps painted in its own space and only places again while
// nothing else about it changes; and where it was last written into the frame. It fills one line: where the
// copy of its picture lies in the shared sheet, which only a copy not yet used in the frame looks at, lies
// apart (`KeptCopy`).
struct KeptRun {
  SheetHint hint;
  PaintState state;
  uint64_t frame = 0;  // the batcher's number for it; 0 for none
  Vec3 origin{0};      // the matrix's last column, of which the fourth is always 1
  uint32_t firstVertex = 0;
  uint32_t firstIndex = 0;
  Program program = Program::Plain;
  bool solid : 1 = false;
  bool plainAxes : 1 = false;  // it is only moved, which its owner keeps while it holds the same axes
  bool inPlace : 1 = false;    // the last write found the frame holding its vertices and indices already
  bool inSheet : 1 = false;    // it is drawn from a copy in the shared sheet
  bool placed : 1 = false;     // and the sheet had room for that copy
  bool inPlane : 1 = false;    // its vertices' places all have z = 0
};

// A kept run's vertex but for where it lies, which is kept apart: all that placing it again copies as it is.
struct KeptVertex {
  Vec2 uv;
  Color32 color;
  Color32 effect;
};

// Where a kept run's picture lies in the shared sheet.
struct KeptCopy {
  const Texture* texture = nullptr;  // before any move to the shared sheet; never null
  int level = -1;                    // of the copy in the sheet; -1 for none
  std::optional<PixelRect> place;    // of that copy; none when the sheet had no room
};

// Where and how strongly one piece of geometry is painted.
struct Placing {
  const Mat4& toWorld;
  float alpha = 1;
  float pixelsPerUnit = 1;  // of the world, at the geometry's distance
  bool testsDepth = false;
  std::span<const ClipEdge> clip;
  RunPlans* plans = nullptr;  // kept with the geometry, where it lasts from frame to frame
  // Tells the first three columns of `toWorld` apart for the plans: two placings with the same number have
  // the same axes, to the bit. For an object's matrix, its count of them (`Object::AxesRevision`); a count
  // takes 32 bits, so that none is `kIdentityAxes`. No plan holds for `kUnknownAxes`.
  uint64_t axes = kUnknownAxes;
  // Tells the plans' materials apart: while the number stands, so do the materials that their runs are
  // drawn with. For a drawable, its count of changes to them (`Drawable::materialRevision`); with
  // `kUnknownMaterials`, what a run names is compared.
  uint64_t materials = kUnknownMaterials;

  static constexpr uint64_t kIdentityAxes = uint64_t{1} << 32;
  static constexpr uint64_t kUnknownAxes = ~uint64_t{0};
  static constexpr uint64_t kUnknownMaterials = ~uint64_t{0};
};

class Batcher {
 public:
  // What the last Add wrote, when that was a single run, unclipped, with all of its vertices and triangles
  // in order: a run that may be kept.
  struct Added {
    bool whole = false;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Color32 effect{0, 0, 0, 0};  // of all its vertices
    KeptRun run;
    KeptCopy copy;
  };

  Batcher();

  void BeginFrame();
  void BeginPass(const Mat4& viewProjection, std::shared_ptr<const Texture> target, const Color& background);
  // `materialAt` gives the Material for a run's index.
  template <class MaterialAt>
  void Add(const Geometry& geometry, const Placing& placing, MaterialAt materialAt) {
    Add(geometry.runs, geometry.vertices, geometry.indices, placing, materialAt);
  }
  // The same for a geometry's runs, vertices and indices read apart, each as many as it holds, the same but
  // for where the vertices lie now.
  template <class MaterialAt>
  void Add(std::span<const Geometry::Run> runs, std::span<const Vertex> vertices,
           std::span<const uint32_t> indices, const Placing& placing, MaterialAt materialAt) {
    added_.whole = false;
    if (placing.plans) placing.plans->Resize(runs.size());
    const auto planAt = [&](size_t i) { return placing.plans ? &(*placing.plans)[i] : nullptr; };
    if (runs.empty()) return AddRun({vertices, indices, nullptr, materialAt(0), planAt(0), 0}, placing);
    for (size_t i = 0; i < runs.size(); ++i) {
      const Geometry::Run& run = runs[i];
      const size_t end = i + 1 < runs.size() ? runs[i + 1].firstIndex : indices.size();
      AddRun({vertices, indices.subspan(run.firstIndex, end - run.firstIndex),
              run.texture ? &run.texture : nullptr, materialAt(run.material), planAt(i),
              static_cast<uint32_t>(i)},
             placing);
    }
  }
  // Whether Add is to note what it wrote, for added(). It does not by default.
  void NoteAdded(bool note) { noteAdded_ = note; }
  const Added& added() const { return added_; }
  // Writes a kept run again: `vertices`, painted, at `places` in the space that `toWorld` places, and
  // `indices` counted from the first of them. `toWorld` has the axes, to the bit, that the run was painted
  // at; only its origin may differ. False, with nothing written, when it must be added afresh: its picture is
  // the pass's target, or the sheet holds its copy elsewhere now. Inline, for it runs for most drawables of
  // most frames.
  bool AddKept(KeptRun& run, const KeptCopy& copy, const Mat4& toWorld, std::span<const Vec3> places,
               std::span<const KeptVertex> vertices, std::span<const uint32_t> indices);
  // The frame's effects reach as far as its vertices.
  void EndFrame() {
    if (frame_.effects.size() < frame_.vertices.size())
      frame_.effects.Grow(frame_.vertices.size() - frame_.effects.size());
    if (!frame_.depths.empty() && frame_.depths.size() < frame_.vertices.size())
      frame_.depths.Grow(frame_.vertices.size() - frame_.depths.size());
    sheet_.EndFrame();
  }

  const Frame& frame() const { return frame_; }
  TextureSheet& sheet() { return sheet_; }

 private:
  struct Run {
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
    const std::shared_ptr<const Texture>* texture;  // null: none of its own
    const Material& material;
    RunPlan* plan;   // null: worked out afresh
    uint32_t index;  // of the plan, and of what it names, in the placing's plans
  };
  // From the geometry's uv to that of the texture it is drawn with.
  struct UvMap {
    Vec2 scale{1};
    Vec2 offset{0};

    UvMap Then(Vec2 nextScale, Vec2 nextOffset) const {
      return {scale * nextScale, offset * nextScale + nextOffset};
    }
  };
  // Of the geometry's uv, over a run.
  struct UvBounds {
    Vec2 low, high;
  };
  struct Source {
    const Texture* texture;
    UvMap uv;
    bool repeats = false;
  };
  // What colours a run's vertices besides their own colours: the tint with the alpha, and the effect.
  struct Tinting {
    Color32 tint;  // white for none
    uint32_t effect;
  };

  void AddRun(const Run& run, const Placing& placing);
  static bool Holds(const RunPlan& plan, const Run& run, const Placing& placing);
  // Whether the run's picture and the material's map of it are those that its plan was worked out for.
  static bool NamesHold(const Run& run, const Placing& placing);
  // Whether the plan holds for a run whose geometry was rebuilt with only its vertices moved, unclipped:
  // all but the copy of its picture, which follows the size that it shows at.
  static bool HoldsMoved(const RunPlan& plan, const Run& run, const Placing& placing);
  void AddMoved(const Run& run, const Placing& placing, RunPlan& plan);
  // The run worked out afresh, and its plan, if it keeps one, filled in.
  void AddFresh(const Run& run, const Placing& placing);
  // The run as its plan says, which holds.
  void AddPlanned(const Run& run, const Placing& placing, RunPlan& plan);
  void AddUnclipped(const Run& run, const Placing& placing, RunPlan& plan, const Source& source);
  // `indicesInPlace`: the frame holds the run's indices already, from the last frame.
  void AddPainted(const Run& run, const Placing& placing, const Source& source, uint32_t firstVertex,
                  size_t start, bool indicesInPlace = false);
  // Append the vertices to the frame, in world space and coloured, with their uv as they are or mapped.
  UvBounds Transform(std::span<const Vertex> vertices, const Material& material, const Placing& placing);
  // Whether a run that starts at `start` of the frame finds its indices there from the last frame, as the
  // plan says it wrote them.
  bool IndicesInPlace(const Run& run, const RunPlan& plan, size_t start) const;
  static Tinting TintingOf(const Material& material, const Placing& placing);
  static Tinting Tinted(const Material& material, const Placing& placing);  // for a run that is tinted
  void WriteVertices(std::span<const Vertex> vertices, const Material& material, const Tinting& tinting,
                     const Mat4& toWorld, const UvMap& uvMap);
  // Collects the edges that cut the vertices placed from `start` on; false when one of them leaves nothing.
  bool FindCuttingEdges(std::span<const ClipEdge> clip, size_t start);
  Source SourceOf(const Run& run, const UvBounds& uvBounds) const;
  // The frame holds the run's vertices from `firstVertex` on, placed, from `start` on; their uv are read
  // from the run.
  int LevelFor(const Run& run, uint32_t firstVertex, const Source& source, float pixelsPerUnit,
               size_t start) const;
  void MoveToSheet(Source& source, int level, SheetHint* hint = nullptr);
  // The source as drawn from that place in the shared sheet.
  static Source InSheet(Source source, const PixelRect& place);
  // Of the run placed from `start` on.
  std::span<const uint32_t> FrontFaces(std::span<const uint32_t> indices, uint32_t firstVertex,
                                       const Mat4& toWorld, size_t start);
  // The vertices from `start` on are the run's, `firstVertex` the first that its indices count; they join
  // the call that paints as `state` does, which takes the run's program.
  void AddTriangles(std::span<const uint32_t> indices, uint32_t firstVertex, size_t start,
                    const PaintState& state, Program program, Color32 effect);
  // The pass's last call when it paints the same way and its indices reach the vertices from `first` up to
  // `end` counted from the same base, as most runs find it; else a new one.
  DrawCall& CallFor(const PaintState& state, uint32_t first, uint32_t end) {
    const uint32_t base = VertexBaseFor(first, end);
    if (frame_.passes.back().callCount != 0 && frame_.calls.back().state == state &&
        frame_.calls.back().firstVertex == base)
      return frame_.calls.back();
    return NewCall(state, base, first);
  }
  // `first`: where the first run that it takes begins.
  DrawCall& NewCall(const PaintState& state, uint32_t base, uint32_t first);
  // The call takes what was written up to here: the triangles of a run of `program` whose vertices lie from
  // `first` up to `end`, with `effect`.
  void Close(DrawCall& call, Program program, uint32_t first, uint32_t end, Color32 effect) {
    call.indexCount = static_cast<uint32_t>(frame_.indices.size()) - call.firstIndex;
    const Program was = call.program;
    call.program = std::max(was, program);
    if (call.program != Program::Plain) WriteEffects(was == Program::Plain, first, end, effect);
    if (runDepths_ || call.depths) [[unlikely]]
      WriteDepths(call, first, end);
  }
  // The depths of the vertices from `first` up to `end`, of a run that lies in the plane unless `runDepths_`
  // says that they are written already; a call that reads them only from this run on has its runs before it
  // lie in the plane too.
  void WriteDepths(DrawCall& call, uint32_t first, uint32_t end);
  // Those of a kept run's vertices, placed from `start` on.
  void WriteDepths(const KeptRun& run, const Mat4& toWorld, std::span<const Vec3> places, size_t start);
  // The frame's depths from `start` on, `count` of them, to be written.
  float* DepthsAt(size_t start, size_t count) {
    if (frame_.depths.size() < start + count) frame_.depths.Grow(start + count - frame_.depths.size());
    return frame_.depths.data() + start;
  }
  // Where the frame's vertex lies, of the run that was written last.
  Vec3 PlaceOf(size_t vertex) const {
    return {frame_.vertices[vertex].position, runDepths_ ? frame_.depths[vertex] : 0.0f};
  }
  // The effects of the vertices from `first` up to `end`; `fresh` for a call that reads them only from this
  // run on, whose runs before it take those of a plain one.
  void WriteEffects(bool fresh, uint32_t first, uint32_t end, Color32 effect);

  Frame frame_;
  Added added_;
  bool noteAdded_ = false;
  uint64_t frameNumber_ = 0;
  uint64_t lastFrame_ = 0;  // 0 for none
  TextureSheet sheet_;
  std::shared_ptr<const Texture> white_;
  std::vector<ClipCorner> transformed_;  // of a run that is cut
  Clipped clipped_;                      // what is left of one of its triangles
  // The run written last has some vertex off the plane z = 0, and the z of all of them in the frame's depths.
  bool runDepths_ = false;
  uint32_t callStart_ = 0;  // where the first run of the frame's last call begins
  std::vector<ClipEdge> cutting_;
  std::vector<uint32_t> frontFaces_;
};

namespace detail {

// `count` indices from `from`, each `shift` further on, to `out` in sixteen bits, which hold each of them.
inline void ShiftedIndices(const uint32_t* from, size_t count, uint32_t shift, FrameIndex* out) {
  size_t i = 0;
#if defined(__SSE2__)
  // Packing to sixteen bits saturates signed numbers, so each is taken half the range down first, and back
  // up after.
  const __m128i down = _mm_set1_epi32(static_cast<int>(shift - 0x8000u));
  const __m128i up = _mm_set1_epi16(static_cast<short>(0x8000));
  const auto load = [&](size_t at) {
    return _mm_add_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at)), down);
  };
  for (; i + 8 <= count; i += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_xor_si128(_mm_packs_epi32(load(i), load(i + 4)), up));
  if (i + 4 <= count) {
    const __m128i four = load(i);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(_mm_packs_epi32(four, four), up));
    i += 4;
  }
#endif
  for (; i < count; ++i) out[i] = static_cast<FrameIndex>(from[i] + shift);
}

// Term by term as the matrix product goes, so that a point lands where it always has; `kPlain` for axes of
// ones and zeros.
template <bool kPlain>
Vec3 Placed(const Mat4& m, float x, float y, float z) {
  if constexpr (kPlain) {
    return {m[3][0] + x, m[3][1] + y, m[3][2] + z};
  } else {
    return {m[3][0] + m[0][0] * x + m[1][0] * y + m[2][0] * z,
            m[3][1] + m[0][1] * x + m[1][1] * y + m[2][1] * z,
            m[3][2] + m[0][2] * x + m[1][2] * y + m[2][2] * z};
  }
}

}  // namespace detail

[[gnu::always_inline]] inline bool Batcher::AddKept(KeptRun& run, const KeptCopy& copy, const Mat4& toWorld,
                                                    std::span<const Vec3> places,
                                                    std::span<const KeptVertex> vertices,
                                                    std::span<const uint32_t> indices) {
  // Its texture is never null, so that only a pass with a target of its own reads it: the copy lies apart
  // from the run, in a line that a pass without one need not wait for, so the test of the target stands
  // alone.
  if (const Texture* target = frame_.passes.back().target.get(); target) [[unlikely]] {
    if (copy.texture == target) return false;
  }
  if (run.inSheet && !(run.placed && sheet_.UsedInFrame(run.hint)) &&
      !sheet_.StillAt(*copy.texture, copy.level, run.hint, copy.place))
    return false;
  const auto start = static_cast<uint32_t>(frame_.vertices.size());
  const auto firstIndex = static_cast<uint32_t>(frame_.indices.size());
  const Vec3 origin = toWorld[3];
  // As in AddUnclipped: what this frame has written and taken back may lie in the way.
  const bool inPlace = lastFrame_ != 0 && run.frame == lastFrame_ && run.firstVertex == start &&
                       run.firstIndex == firstIndex && start == frame_.vertices.reached() &&
                       firstIndex == frame_.indices.reached();
  FrameVertex* const out = frame_.vertices.Grow(vertices.size());
  if (!inPlace || run.origin != origin) {
    // In place, the frame holds the same vertices but for where they lie. The loop reads what it is
    // handed as plain copies, which the stores into the frame cannot be taken to change.
    const auto write = [out, count = vertices.size(), from = places.data(), painted = vertices.data()](
                           const auto& place, auto onlyPlace) {
      for (size_t i = 0; i < count; ++i) {
        const Vec2 placed = place(from[i]);
        if constexpr (decltype(onlyPlace)::value) {
          out[i].position = placed;
        } else {
          out[i] = {placed, painted[i].uv, painted[i].color};
        }
      }
    };
    const auto both = [&](const auto& place) {
      inPlace ? write(place, std::true_type{}) : write(place, std::false_type{});
    };
    // Plain axes read only the origin, not the lines of the matrix's axes.
    if (run.plainAxes) {
      const Mat4 m(Vec4(0), Vec4(0), Vec4(0), Vec4(origin, 1));
      both([m](const Vec3& local) { return Vec2(detail::Placed<true>(m, local.x, local.y, local.z)); });
    } else {
      const Mat4 m = toWorld;
      both([m](const Vec3& local) { return Vec2(detail::Placed<false>(m, local.x, local.y, local.z)); });
    }
  }
  // Places in the plane z = 0 stay in it where the matrix takes none of their x and y off it.
  runDepths_ =
      !run.inPlane || origin.z != 0 || (!run.plainAxes && (toWorld[0][2] != 0 || toWorld[1][2] != 0));
  if (runDepths_) [[unlikely]]
    WriteDepths(run, toWorld, places, start);
  DrawCall& call = CallFor(run.state, start, start + static_cast<uint32_t>(vertices.size()));
  if (inPlace) {
    frame_.indices.Grow(indices.size());
  } else {
    detail::ShiftedIndices(indices.data(), indices.size(), start - call.firstVertex,
                           frame_.indices.Grow(indices.size()));
  }
  Close(call, run.program, start, start + static_cast<uint32_t>(vertices.size()),
        vertices.empty() ? Color32{0, 0, 0, 0} : vertices.front().effect);
  frame_.passes.back().hasSolids |= run.solid;
  run.inPlace = inPlace;
  run.frame = frameNumber_;
  run.firstVertex = start;
  run.firstIndex = firstIndex;
  run.origin = origin;
  return true;
}

}  // namespace hall
