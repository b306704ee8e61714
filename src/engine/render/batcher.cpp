#include "engine/render/batcher.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hall {
namespace {

// Filtering copes with two texels to a pixel; a copy of half the size takes over just before that.
constexpr float kTexelsPerPixelLimit = 1.9f;
constexpr int kSmallestCopy = 8;
constexpr float kUvTolerance = 1e-3f;

[[maybe_unused]] uint8_t Scaled(uint8_t channel, uint32_t by) {
  return static_cast<uint8_t>((channel * by + 127) / 255);
}

float LengthSquared(const auto& vector) { return glm::dot(vector, vector); }

PaintState::Depth DepthUse(const Material& material, const Placing& placing) {
  if (material.solid) return PaintState::Depth::Write;
  return placing.testsDepth ? PaintState::Depth::Test : PaintState::Depth::Ignore;
}

Program ProgramFor(const Material& material) {
  if (material.ripple) return Program::Ripple;
  return material.grey || material.solid || material.flash.a > 0 ? Program::Effects : Program::Plain;
}

Color32 EffectOf(const Material& material) {
  const Color& flash = material.flash;
  if (flash.a <= 0) return {0, 0, 0, static_cast<uint8_t>(material.grey ? 255 : 0)};
  return Color32::From(
      {flash.r * flash.a, flash.g * flash.a, flash.b * flash.a, material.grey ? 1.0f : 0.0f});
}

// The same address, of a thing that the same owner still holds: not a newcomer in a freed one's place.
bool Same(const void* address, const std::weak_ptr<const void>& owner, const auto& shared) {
  return address == shared.get() && !owner.owner_before(shared) && !shared.owner_before(owner);
}

// Most things are only moved: their axes of ones and zeros would add nothing but the sign of a zero.
bool PlainAxes(const Mat4& m) {
#if defined(__SSE2__)
  const __m128 same = _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(_mm_loadu_ps(&m[0][0]), _mm_setr_ps(1, 0, 0, 0)),
                                            _mm_cmpeq_ps(_mm_loadu_ps(&m[1][0]), _mm_setr_ps(0, 1, 0, 0))),
                                 _mm_cmpeq_ps(_mm_loadu_ps(&m[2][0]), _mm_setr_ps(0, 0, 1, 0)));
  return (_mm_movemask_ps(same) & 0b111) == 0b111;  // the fourth row is not an axis's
#else
  return Vec3(m[0]) == Vec3(1, 0, 0) && Vec3(m[1]) == Vec3(0, 1, 0) && Vec3(m[2]) == Vec3(0, 0, 1);
#endif
}

}  // namespace

using detail::Placed;

Batcher::Batcher() : white_(Texture::FromImage(Image(1, 1, Color32{}))) {}

void Batcher::BeginFrame() {
  // Counted across all batchers, so that a drawable that another one painted cannot be taken for its own.
  static std::atomic<uint64_t> frames = 0;
  lastFrame_ = std::exchange(frameNumber_, ++frames);
  frame_.vertices.clear();
  frame_.effects.clear();
  frame_.depths.clear();
  frame_.indices.clear();
  frame_.calls.clear();
  frame_.passes.clear();
  sheet_.BeginFrame();
}

void Batcher::BeginPass(const Mat4& viewProjection, std::shared_ptr<const Texture> target,
                        const Color& background) {
  Pass pass{.viewProjection = viewProjection, .target = std::move(target), .firstCall = frame_.calls.size()};
  const bool first = std::ranges::find(frame_.passes, pass.target, &Pass::target) == frame_.passes.end();
  if (const float alpha = background.a; first || alpha > 0) {
    pass.clear =
        Color{background.r * alpha, background.g * alpha, background.b * alpha, pass.target ? alpha : 1.0f};
  }
  frame_.passes.push_back(std::move(pass));
}

// The run's vertices go straight to the end of the frame, and are taken back when the run shows nothing or
// must be cut.
[[gnu::always_inline]] inline bool Batcher::Holds(const RunPlan& plan, const Run& run,
                                                  const Placing& placing) {
  return plan.revision == placing.plans->revision && plan.pixelsPerUnit == placing.pixelsPerUnit &&
         plan.axes == placing.axes && placing.axes != Placing::kUnknownAxes && NamesHold(run, placing);
}

bool Batcher::HoldsMoved(const RunPlan& plan, const Run& run, const Placing& placing) {
  return plan.layout == placing.plans->layout && placing.clip.empty() && !run.material.oneSided &&
         NamesHold(run, placing);
}

// A run's own texture comes with its geometry, which the plan's revision or layout follows; the material's
// picture and map stand while the materials do. Else what the run names is compared, and the plan takes the
// materials' number where that holds.
[[gnu::always_inline]] inline bool Batcher::NamesHold(const Run& run, const Placing& placing) {
  RunPlan& plan = *run.plan;
  if (plan.numbered && plan.materials == placing.materials) return true;
  const RunNames& names = placing.plans->NamesOf(run.index);
  const Material& material = run.material;
  const bool holds = (run.texture ? Same(names.source, names.sourceOwner, *run.texture)
                                  : Same(names.source, names.sourceOwner, material.picture)) &&
                     names.materialScale == material.scale && names.materialOffset == material.offset &&
                     plan.ripple == material.ripple;
  if (holds && placing.materials != Placing::kUnknownMaterials) {
    plan.materials = static_cast<uint32_t>(placing.materials);
    plan.numbered = true;
  }
  return holds;
}

void Batcher::AddRun(const Run& run, const Placing& placing) {
  if (run.indices.empty()) return;
  if (run.plan && Holds(*run.plan, run, placing)) return AddPlanned(run, placing, *run.plan);
  if (run.plan && HoldsMoved(*run.plan, run, placing)) return AddMoved(run, placing, *run.plan);
  AddFresh(run, placing);
}

void Batcher::AddFresh(const Run& run, const Placing& placing) {
  const auto [first, last] = std::ranges::minmax(run.indices);
  if (last >= run.vertices.size()) return;
  const size_t start = frame_.vertices.size();
  const UvBounds uvBounds = Transform(run.vertices.subspan(first, last - first + 1), run.material, placing);
  const std::span placed(frame_.vertices.data() + start, frame_.vertices.size() - start);
  const auto takeBack = [&] { frame_.vertices.Shorten(start); };
  if (!FindCuttingEdges(placing.clip, start)) return takeBack();

  Source source = SourceOf(run, uvBounds);
  if (source.texture == frame_.passes.back().target.get())
    return takeBack();  // a picture cannot be drawn into itself
  const int level =
      source.repeats || run.material.ripple ? -1 : LevelFor(run, first, source, placing.pixelsPerUnit, start);
  if (run.plan) {
    const bool numbered = placing.materials != Placing::kUnknownMaterials;
    *run.plan = {.revision = placing.plans->revision,
                 .layout = placing.plans->layout,
                 .axes = placing.axes,
                 .texture = source.texture,
                 .uvScale = source.uv.scale,
                 .uvOffset = source.uv.offset,
                 .firstVertex = first,
                 .lastVertex = last,
                 .pixelsPerUnit = placing.pixelsPerUnit,
                 .materials = static_cast<uint32_t>(placing.materials),
                 .level = static_cast<int8_t>(level),
                 .ripple = run.material.ripple,
                 .repeats = source.repeats,
                 .numbered = numbered};
    placing.plans->NamesOf(run.index) = {
        .source = run.texture ? static_cast<const void*>(run.texture->get()) : run.material.picture.get(),
        .sourceOwner = run.texture ? std::weak_ptr<const void>(*run.texture) : run.material.picture,
        .materialScale = run.material.scale,
        .materialOffset = run.material.offset};
  }
  if (level >= 0) MoveToSheet(source, level);
  const Vec2 scale = source.uv.scale, offset = source.uv.offset;
  for (FrameVertex& vertex : placed) vertex.uv = vertex.uv * scale + offset;
  AddPainted(run, placing, source, first, start);
}

void Batcher::AddPlanned(const Run& run, const Placing& placing, RunPlan& plan) {
  Source source{plan.texture, {plan.uvScale, plan.uvOffset}, plan.repeats};
  if (source.texture == frame_.passes.back().target.get()) return;
  if (placing.clip.empty()) {
    if (plan.level >= 0) MoveToSheet(source, plan.level, &plan.sheetHint);
    cutting_.clear();
    return AddUnclipped(run, placing, plan, source);
  }
  const auto vertices = run.vertices.subspan(plan.firstVertex, plan.lastVertex - plan.firstVertex + 1);
  const size_t start = frame_.vertices.size();
  Transform(vertices, run.material, placing);
  const std::span placed(frame_.vertices.data() + start, frame_.vertices.size() - start);
  if (!FindCuttingEdges(placing.clip, start)) return frame_.vertices.Shorten(start);
  if (plan.level >= 0) MoveToSheet(source, plan.level, &plan.sheetHint);
  const Vec2 scale = source.uv.scale, offset = source.uv.offset;
  for (FrameVertex& vertex : placed) vertex.uv = vertex.uv * scale + offset;
  AddPainted(run, placing, source, plan.firstVertex, start);
}

// The moved vertices are placed afresh, and the copy of the picture that they need is chosen again, as for a
// run not planned; the rest holds, and a run that lands where it did in the last frame finds its indices
// there still.
void Batcher::AddMoved(const Run& run, const Placing& placing, RunPlan& plan) {
  Source source{plan.texture, {plan.uvScale, plan.uvOffset}, plan.repeats};
  if (source.texture == frame_.passes.back().target.get()) return;
  const auto vertices = run.vertices.subspan(plan.firstVertex, plan.lastVertex - plan.firstVertex + 1);
  const Tinting tinting = TintingOf(run.material, placing);
  const size_t start = frame_.vertices.size();
  const bool inPlace = IndicesInPlace(run, plan, start);
  // Mapped as the copy that it was drawn from last time maps it, which mostly still holds.
  const PixelRect* was = plan.level >= 0 ? sheet_.Peek(plan.sheetHint) : nullptr;
  const Source guessed = was ? InSheet(source, *was) : source;
  WriteVertices(vertices, run.material, tinting, placing.toWorld, guessed.uv);
  const std::span placed(frame_.vertices.data() + start, vertices.size());
  // The copy mostly lies where it was guessed to, which spares working out the map again.
  bool asGuessed = true;
  if (plan.level >= 0) {
    const int level = LevelFor(run, plan.firstVertex, source, placing.pixelsPerUnit, start);
    if (std::exchange(plan.level, static_cast<int8_t>(level)) != level) plan.sheetHint = {};
    if (const auto place = sheet_.Place(*source.texture, level, &plan.sheetHint)) {
      asGuessed = was && *place == *was;
      if (!asGuessed) source = InSheet(source, *place);
    } else {
      asGuessed = !was;
    }
  }
  if (asGuessed) source = guessed;
  const Vec2 scale = source.uv.scale, offset = source.uv.offset;
  if (!asGuessed) {
    for (size_t i = 0; i < placed.size(); ++i) placed[i].uv = vertices[i].uv * scale + offset;
  }
  cutting_.clear();
  const auto firstIndex = static_cast<uint32_t>(frame_.indices.size());
  AddPainted(run, placing, source, plan.firstVertex, start, inPlace);
  plan.revision = placing.plans->revision;
  plan.axes = placing.axes;
  plan.pixelsPerUnit = placing.pixelsPerUnit;
  plan.written = {
      .frame = frameNumber_, .firstVertex = static_cast<uint32_t>(start), .firstIndex = firstIndex};
  // What it was written with is noted only by a run whose plan holds, which may find it in place.
  plan.coloured = false;
}

// What this frame has written and taken back may lie in the way.
bool Batcher::IndicesInPlace(const Run& run, const RunPlan& plan, size_t start) const {
  const RunPlan::Written& was = plan.written;
  return lastFrame_ != 0 && was.frame == lastFrame_ && was.firstVertex == start &&
         was.firstIndex == frame_.indices.size() && start == frame_.vertices.reached() &&
         frame_.indices.size() == frame_.indices.reached() && !run.material.oneSided;
}

// Where nothing clips, the uv is mapped as the vertices are placed; and a run that lands where it did in the
// last frame finds its indices there still, and its vertices too when it stood still.
void Batcher::AddUnclipped(const Run& run, const Placing& placing, RunPlan& plan, const Source& source) {
  const auto vertices = run.vertices.subspan(plan.firstVertex, plan.lastVertex - plan.firstVertex + 1);
  const Tinting tinting = TintingOf(run.material, placing);
  const size_t start = frame_.vertices.size();
  const RunPlan::Written now{.frame = frameNumber_,
                             .firstVertex = static_cast<uint32_t>(start),
                             .firstIndex = static_cast<uint32_t>(frame_.indices.size())};
  const RunNames::Colouring colouring{.additive = run.material.additive,
                                      .origin = placing.toWorld[3],
                                      .tint = std::bit_cast<uint32_t>(tinting.tint),
                                      .effect = tinting.effect,
                                      .uvScale = source.uv.scale,
                                      .uvOffset = source.uv.offset};
  const bool inPlace = IndicesInPlace(run, plan, start);
  RunNames& names = placing.plans->NamesOf(run.index);
  // One that lay off the plane writes its depths again, which its vertices are placed for.
  if (inPlace && plan.coloured && !names.depths && names.colouring == colouring) {
    frame_.vertices.Grow(vertices.size());
    runDepths_ = false;
  } else {
    WriteVertices(vertices, run.material, tinting, placing.toWorld, source.uv);
  }
  AddPainted(run, placing, source, plan.firstVertex, start, inPlace);
  // A one-sided run's triangles depend on where it faces.
  plan.written = run.material.oneSided ? RunPlan::Written{} : now;
  names.colouring = colouring;
  names.depths = runDepths_;
  plan.coloured = true;
}

// The run's vertices, placed from `start` on, take their triangles and draw call.
void Batcher::AddPainted(const Run& run, const Placing& placing, const Source& source, uint32_t firstVertex,
                         size_t start, bool indicesInPlace) {
  const PaintState state{source.texture, DepthUse(run.material, placing), source.repeats,
                         run.material.ripple};
  const std::span placed(frame_.vertices.data() + start, frame_.vertices.size() - start);
  const auto firstIndex = static_cast<uint32_t>(frame_.indices.size());
  const Program program = ProgramFor(run.material);
  // Indices in place lie in a call of the same base, which follows from where the vertices lie.
  const bool whole = cutting_.empty() && placed.size() <= kCallVertices;
  const Color32 effect = EffectOf(run.material);
  if (indicesInPlace && whole) {
    const auto end = static_cast<uint32_t>(frame_.vertices.size());
    DrawCall& call = CallFor(state, static_cast<uint32_t>(start), end);
    frame_.indices.Grow(run.indices.size());
    Close(call, program, static_cast<uint32_t>(start), end, effect);
  } else {
    AddTriangles(
        run.material.oneSided ? FrontFaces(run.indices, firstVertex, placing.toWorld, start) : run.indices,
        firstVertex, start, state, program, effect);
  }
  frame_.passes.back().hasSolids |= run.material.solid;
  if (noteAdded_ && run.plan && whole && placing.clip.empty() && !run.material.oneSided) {
    added_ = {
        .whole = true,
        .firstVertex = static_cast<uint32_t>(start),
        .vertexCount = static_cast<uint32_t>(placed.size()),
        .firstIndex = firstIndex,
        .indexCount = static_cast<uint32_t>(run.indices.size()),
        .effect = effect,
        .run = {.state = state,
                .frame = frameNumber_,
                .origin = placing.toWorld[3],
                .firstVertex = static_cast<uint32_t>(start),
                .firstIndex = firstIndex,
                .program = program,
                .solid = run.material.solid,
                .plainAxes = PlainAxes(placing.toWorld),
                .inSheet = run.plan->level >= 0,
                .inPlane = std::ranges::all_of(run.vertices.subspan(firstVertex, placed.size()),
                                               [](const Vertex& vertex) { return vertex.position.z == 0; })},
        .copy = {.texture = run.plan->texture, .level = run.plan->level}};
  }
}

Batcher::UvBounds Batcher::Transform(std::span<const Vertex> vertices, const Material& material,
                                     const Placing& placing) {
  UvBounds bounds{vertices.front().uv, vertices.front().uv};
  for (const Vertex& vertex : vertices) {
    bounds.low = {std::min(bounds.low.x, vertex.uv.x), std::min(bounds.low.y, vertex.uv.y)};
    bounds.high = {std::max(bounds.high.x, vertex.uv.x), std::max(bounds.high.y, vertex.uv.y)};
  }
  WriteVertices(vertices, material, TintingOf(material, placing), placing.toWorld, {});
  return bounds;
}

// Inline, for it runs for every run that is written.
[[gnu::always_inline]] inline Batcher::Tinting Batcher::TintingOf(const Material& material,
                                                                  const Placing& placing) {
  const Color& tint = material.tint;
  if (tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a * placing.alpha == 1 && material.flash.a <= 0 &&
      !material.grey) {
    return {Color32{}, 0};  // as most runs are
  }
  return Tinted(material, placing);
}

Batcher::Tinting Batcher::Tinted(const Material& material, const Placing& placing) {
  const Color& tint = material.tint;
  return {Color32::From({tint.r, tint.g, tint.b, tint.a * placing.alpha}),
          std::bit_cast<uint32_t>(EffectOf(material))};
}

// Kept bare, for it runs over every vertex of the frame.
void Batcher::WriteVertices(std::span<const Vertex> vertices, const Material& material,
                            const Tinting& tinting, const Mat4& toWorld, const UvMap& uvMap) {
  const Color32 tint = tinting.tint;
  const size_t start = frame_.vertices.size();
  FrameVertex* out = frame_.vertices.Grow(vertices.size());
  // Neighbouring vertices mostly have one colour.
  uint32_t given = 0;
#if defined(__SSE2__)
  static_assert(sizeof(Vertex) == 6 * sizeof(float) && sizeof(FrameVertex) == 5 * sizeof(float));
  static_assert(offsetof(Vertex, uv) == 3 * sizeof(float) && offsetof(FrameVertex, uv) == 2 * sizeof(float));
  // The four channels side by side, in sixteen bits each, which hold a product of two bytes with the
  // rounding that Scaled adds; the division by 255 is the multiplication that a compiler makes of it.
  const __m128i zero = _mm_setzero_si128();
  const auto channels = [&](Color32 color) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(std::bit_cast<int>(color)), zero);
  };
  const auto scaled = [&](__m128i values, __m128i by) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(values, by), _mm_set1_epi16(127));
    return _mm_srli_epi16(_mm_mulhi_epu16(product, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
  };
  const __m128i tintChannels = channels(tint);
  const __m128i colourLanes = _mm_setr_epi16(-1, -1, -1, 0, 0, 0, 0, 0);
  const __m128i alphaLane = material.additive ? zero : _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, 0);
  // Each colour tinted and multiplied by the alpha, which stays, or goes for what adds.
  const auto paint = [&](Color32 from) {
    const __m128i tinted = scaled(channels(from), tintChannels);
    const __m128i alpha = _mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i painted =
        _mm_or_si128(_mm_and_si128(scaled(tinted, alpha), colourLanes), _mm_and_si128(tinted, alphaLane));
    return _mm_cvtsi128_si32(_mm_packus_epi16(painted, zero));
  };
  int painted = 0;  // as a colour of nothing paints
  // A whole column a lane, each lane adding its terms in the order of Placed, so that it gives the same bits.
  const __m128 axisX = _mm_loadu_ps(&toWorld[0][0]), axisY = _mm_loadu_ps(&toWorld[1][0]),
               axisZ = _mm_loadu_ps(&toWorld[2][0]), origin = _mm_loadu_ps(&toWorld[3][0]);
  const __m128 uvScale = _mm_setr_ps(uvMap.scale.x, uvMap.scale.y, 0, 0);
  const __m128 uvOffset = _mm_setr_ps(uvMap.offset.x, uvMap.offset.y, 0, 0);
  // The position, with the first of the uv in the last lane. It holds its own copies of the matrix, which the
  // stores into the frame cannot be taken to change.
  const auto place = [origin, axisX, axisY, axisZ](const Vertex& vertex, auto plain) {
    const __m128 local = _mm_loadu_ps(&vertex.position.x);
    if constexpr (decltype(plain)::value) {
      return _mm_add_ps(origin, local);
    } else {
      __m128 placed =
          _mm_add_ps(origin, _mm_mul_ps(axisX, _mm_shuffle_ps(local, local, _MM_SHUFFLE(0, 0, 0, 0))));
      placed = _mm_add_ps(placed, _mm_mul_ps(axisY, _mm_shuffle_ps(local, local, _MM_SHUFFLE(1, 1, 1, 1))));
      return _mm_add_ps(placed, _mm_mul_ps(axisZ, _mm_shuffle_ps(local, local, _MM_SHUFFLE(2, 2, 2, 2))));
    }
  };
  // Whether some vertex lies off the plane z = 0, whose depths are then written too.
  const auto write = [&](auto plain) {
    __m128 together = _mm_setzero_ps();  // the bits of every place
    for (const Vertex& vertex : vertices) {
      if (const auto color = std::bit_cast<uint32_t>(vertex.color); color != given) {
        given = color;
        painted = paint(vertex.color);
      }
      const __m128 placed = place(vertex, plain);
      together = _mm_or_ps(together, placed);
      const __m128 uv = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&vertex.uv)));
      const __m128 mapped = _mm_add_ps(_mm_mul_ps(uv, uvScale), uvOffset);
      // The place in the plane and the uv in sixteen bytes, and the colour.
      _mm_storeu_ps(&out->position.x, _mm_movelh_ps(placed, mapped));
      out->color = std::bit_cast<Color32>(painted);
      ++out;
    }
    const uint32_t z =
        std::bit_cast<uint32_t>(_mm_cvtss_f32(_mm_shuffle_ps(together, together, _MM_SHUFFLE(2, 2, 2, 2))));
    if ((z & 0x7fffffffu) == 0) [[likely]]
      return false;
    float* depth = DepthsAt(start, vertices.size());
    for (const Vertex& vertex : vertices) {
      const __m128 placed = place(vertex, plain);
      _mm_store_ss(depth++, _mm_shuffle_ps(placed, placed, _MM_SHUFFLE(2, 2, 2, 2)));
    }
    return true;
  };
#else
  uint32_t painted = 0;
  const auto paint = [&](Color32 from) {
    const uint8_t alpha = Scaled(from.a, tint.a);
    return std::bit_cast<uint32_t>(
        Color32{Scaled(Scaled(from.r, tint.r), alpha), Scaled(Scaled(from.g, tint.g), alpha),
                Scaled(Scaled(from.b, tint.b), alpha), material.additive ? uint8_t{0} : alpha});
  };
  const Mat4 m = toWorld;  // read once into locals, which the stores below cannot be taken to change
  const auto write = [&](auto plain) {
    const auto place = [&](const Vertex& vertex) {
      return Placed<decltype(plain)::value>(m, vertex.position.x, vertex.position.y, vertex.position.z);
    };
    uint32_t offPlane = 0;  // the bits of every z but their signs, together
    for (const Vertex& vertex : vertices) {
      if (const auto color = std::bit_cast<uint32_t>(vertex.color); color != given) {
        given = color;
        painted = paint(vertex.color);
      }
      const Vec3 placed = place(vertex);
      offPlane |= std::bit_cast<uint32_t>(placed.z) & 0x7fffffffu;
      out->position = Vec2(placed);
      out->uv = vertex.uv * uvMap.scale + uvMap.offset;
      out->color = std::bit_cast<Color32>(painted);
      ++out;
    }
    if (offPlane == 0) return false;
    float* depth = DepthsAt(start, vertices.size());
    for (const Vertex& vertex : vertices) *depth++ = place(vertex).z;
    return true;
  };
#endif
  runDepths_ = PlainAxes(toWorld) ? write(std::true_type{}) : write(std::false_type{});
}

bool Batcher::FindCuttingEdges(std::span<const ClipEdge> clip, size_t start) {
  cutting_.clear();
  for (const ClipEdge& edge : clip) {
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    for (size_t i = start; i < frame_.vertices.size(); ++i) {
      const float distance = edge.Distance(PlaceOf(i));
      nearest = std::min(nearest, distance);
      farthest = std::max(farthest, distance);
    }
    if (farthest <= 0) return false;
    if (nearest < edge.softness) cutting_.push_back(edge);
  }
  return true;
}

Batcher::Source Batcher::SourceOf(const Run& run, const UvBounds& uvBounds) const {
  if (run.texture) return {run.texture->get()};
  const Picture* picture = run.material.picture.get();
  if (!picture || !picture->texture) return {white_.get(), {Vec2(0), Vec2(0.5f)}};

  const Texture& texture = *picture->texture;
  Source source{&texture, {run.material.scale, run.material.offset}};
  // The map keeps the order along each axis, or turns it round, so the corners of the bounds tell.
  const Vec2 low = uvBounds.low * source.uv.scale + source.uv.offset;
  const Vec2 high = uvBounds.high * source.uv.scale + source.uv.offset;
  const Vec2 least = glm::min(low, high), most = glm::max(low, high);
  source.repeats = std::min(least.x, least.y) < -kUvTolerance || std::max(most.x, most.y) > 1 + kUvTolerance;
  const Vec2 size(texture.width(), texture.height());
  const PixelRect& region = picture->region;
  source.uv = source.uv.Then(Vec2(region.width, region.height) / size, Vec2(region.x, region.y) / size);
  // GL fills a target from the bottom up.
  if (texture.kind() == Texture::Kind::Target) source.uv = source.uv.Then({1, -1}, {0, 1});
  return source;
}

// The smallest copy that still has a texel for each pixel along every side of every triangle.
int Batcher::LevelFor(const Run& run, uint32_t firstVertex, const Source& source, float pixelsPerUnit,
                      size_t start) const {
  const Texture& texture = *source.texture;
  if (texture.kind() != Texture::Kind::Still) return 0;
  int level = TextureSheet::kLevels - 1;
  while (level > 0 && std::min(texture.width(), texture.height()) >> level < kSmallestCopy) --level;
  if (level == 0) return 0;

  const Vec2 texels = source.uv.scale * Vec2(texture.width(), texture.height());
  const float reach = pixelsPerUnit * kTexelsPerPixelLimit;
  const Vertex* const given = run.vertices.data();
  const FrameVertex* const at = frame_.vertices.data() + start;
  const float* const depths = runDepths_ ? frame_.depths.data() + start : nullptr;  // read only off the plane
  // Of the level below this one, in area: what a side must reach for it to take over.
  float below = static_cast<float>(1 << 2 * (level - 1));
  // Each corner, read once for both sides that it ends.
#if defined(__SSE2__)
  // Its place and its uv, each read by no more than it holds.
  struct Corner {
    __m128 position, uv;
  };
  // In the plane, the place's z lane is 0.
  const auto cornerOf = [&](uint32_t i, auto offPlane) -> Corner {
    const __m128 place =
        _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&at[i - firstVertex].position.x)));
    const __m128 uv = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(&given[i].uv)));
    if constexpr (decltype(offPlane)::value) {
      return {_mm_movelh_ps(place, _mm_load_ss(depths + (i - firstVertex))), uv};
    } else {
      return {place, uv};
    }
  };
  const __m128 texelsAlong = _mm_setr_ps(texels.x, texels.y, 0, 0), reachAlong = _mm_set1_ps(reach);
  // Both lengths at once, each summed in the order of LengthSquared.
  const auto lengths = [&](const Corner& from, const Corner& to) {
    const __m128 place = _mm_mul_ps(_mm_sub_ps(to.position, from.position), reachAlong);
    const __m128 uv = _mm_mul_ps(_mm_sub_ps(to.uv, from.uv), texelsAlong);
    const __m128 placeSquared = _mm_mul_ps(place, place), uvSquared = _mm_mul_ps(uv, uv);
    // (x² + y², u² + v²), then z² added to the first.
    const __m128 paired = _mm_unpacklo_ps(placeSquared, uvSquared);
    const __m128 summed = _mm_add_ps(paired, _mm_movehl_ps(paired, paired));
    const float need = _mm_cvtss_f32(_mm_add_ss(summed, _mm_movehl_ps(placeSquared, placeSquared)));
    const float have = _mm_cvtss_f32(_mm_shuffle_ps(summed, summed, _MM_SHUFFLE(1, 1, 1, 1)));
    return std::pair{have, need};
  };
#else
  struct Corner {
    Vec3 position;
    Vec2 uv;
  };
  const auto cornerOf = [&](uint32_t i, auto offPlane) -> Corner {
    const float z = decltype(offPlane)::value ? depths[i - firstVertex] : 0.0f;
    return {Vec3(at[i - firstVertex].position, z), given[i].uv};
  };
  const auto lengths = [&](const Corner& from, const Corner& to) {
    return std::pair{LengthSquared((to.uv - from.uv) * texels),
                     LengthSquared((to.position - from.position) * reach)};
  };
#endif
  // False once nothing smaller than full size is left.
  const auto side = [&](const Corner& from, const Corner& to) {
    const auto [have, need] = lengths(from, to);
    if (have < need * below && have < need) {
      level = 0;  // fewer texels than pixels along it: full size, as most runs are drawn
      return false;
    }
    while (have < need * below) {
      if (--level == 0) return false;
      below = static_cast<float>(1 << 2 * (level - 1));
    }
    return true;
  };
  // Two sides of each triangle, and of what is left of one at the end.
  const std::span<const uint32_t> indices = run.indices;
  const auto walk = [&](auto offPlane) {
    const auto corner = [&](uint32_t i) { return cornerOf(i, offPlane); };
    size_t i = 0;
    for (; i + 2 < indices.size(); i += 3) {
      const Corner a = corner(indices[i]), b = corner(indices[i + 1]);
      if (!side(a, b) || !side(b, corner(indices[i + 2]))) return 0;
    }
    if (i + 2 == indices.size()) side(corner(indices[i]), corner(indices[i + 1]));
    return level;
  };
  return runDepths_ ? walk(std::true_type{}) : walk(std::false_type{});
}

void Batcher::MoveToSheet(Source& source, int level, SheetHint* hint) {
  if (const auto place = sheet_.Place(*source.texture, level, hint)) source = InSheet(source, *place);
}

Batcher::Source Batcher::InSheet(Source source, const PixelRect& place) {
  constexpr float kTexel = 1.0f / TextureSheet::kSide;
  source.texture = nullptr;
  source.uv = source.uv.Then(Vec2(place.width, place.height) * kTexel, Vec2(place.x, place.y) * kTexel);
  return source;
}

// Done here and not by GL, so that one-sided cards share a draw call with what lies between them.
std::span<const uint32_t> Batcher::FrontFaces(std::span<const uint32_t> indices, uint32_t firstVertex,
                                              const Mat4& toWorld, size_t start) {
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  const auto projected = [&](size_t i) {
    const Vec4 point =
        frame_.passes.back().viewProjection * Vec4(PlaceOf(start + indices[i] - firstVertex), 1);
    return Vec3(point.x, point.y, point.w);
  };
  frontFaces_.clear();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 corner = projected(i);
    const bool clockwise =
        glm::dot(corner, glm::cross(projected(i + 1) - corner, projected(i + 2) - corner)) < 0;
    if (clockwise != mirrored) frontFaces_.insert(frontFaces_.end(), &indices[i], &indices[i] + 3);
  }
  return frontFaces_;
}

void Batcher::AddTriangles(std::span<const uint32_t> indices, uint32_t firstVertex, size_t start,
                           const PaintState& state, Program program, Color32 effect) {
  const auto end = static_cast<uint32_t>(frame_.vertices.size());
  if (cutting_.empty() && end - start <= kCallVertices) {
    DrawCall& call = CallFor(state, static_cast<uint32_t>(start), end);
    detail::ShiftedIndices(indices.data(), indices.size(),
                           static_cast<uint32_t>(start) - call.firstVertex - firstVertex,
                           frame_.indices.Grow(indices.size()));
    return Close(call, program, static_cast<uint32_t>(start), end, effect);
  }
  // The clipper adds what is left of each triangle by itself, which then joins a call that its indices reach,
  // as do the triangles of a run of more vertices than one call's indices reach, each with corners of its
  // own.
  transformed_.clear();
  for (size_t i = start; i < end; ++i)
    transformed_.push_back({PlaceOf(i), frame_.vertices[i].uv, frame_.vertices[i].color});
  frame_.vertices.Shorten(start);
  const auto corner = [&](size_t i) -> const ClipCorner& { return transformed_[indices[i] - firstVertex]; };
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    clipped_.corners.clear();
    clipped_.indices.clear();
    AddClipped(corner(i), corner(i + 1), corner(i + 2), cutting_, clipped_);
    if (clipped_.indices.empty()) continue;
    const auto first = static_cast<uint32_t>(frame_.vertices.size());
    const size_t count = clipped_.corners.size();
    FrameVertex* placed = frame_.vertices.Grow(count);
    for (size_t j = 0; j < count; ++j) {
      const ClipCorner& cut = clipped_.corners[j];
      placed[j] = {Vec2(cut.position), cut.uv, cut.color};
    }
    if (runDepths_) {
      float* const depths = DepthsAt(first, count);
      for (size_t j = 0; j < count; ++j) depths[j] = clipped_.corners[j].position.z;
    }
    DrawCall& call = CallFor(state, first, static_cast<uint32_t>(frame_.vertices.size()));
    const uint32_t shift = first - call.firstVertex;
    FrameIndex* out = frame_.indices.Grow(clipped_.indices.size());
    for (size_t j = 0; j < clipped_.indices.size(); ++j)
      out[j] = static_cast<FrameIndex>(clipped_.indices[j] + shift);
    Close(call, program, first, static_cast<uint32_t>(frame_.vertices.size()), effect);
  }
}

void Batcher::WriteEffects(bool fresh, uint32_t first, uint32_t end, Color32 effect) {
  FrameList<Color32>& effects = frame_.effects;
  if (effects.size() < end) effects.Grow(end - effects.size());
  if (fresh) std::fill(effects.begin() + callStart_, effects.begin() + first, Color32{0, 0, 0, 0});
  std::fill(effects.begin() + first, effects.begin() + end, effect);
}

void Batcher::WriteDepths(DrawCall& call, uint32_t first, uint32_t end) {
  float* const depths = DepthsAt(0, end);
  if (!call.depths) std::fill(depths + callStart_, depths + first, 0.0f);
  call.depths = true;
  if (!runDepths_) std::fill(depths + first, depths + end, 0.0f);
}

void Batcher::WriteDepths(const KeptRun& run, const Mat4& toWorld, std::span<const Vec3> places,
                          size_t start) {
  const Mat4 m = run.plainAxes ? Mat4(Vec4(0), Vec4(0), Vec4(0), toWorld[3]) : toWorld;
  float* const depths = DepthsAt(start, places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const Vec3& local = places[i];
    depths[i] = run.plainAxes ? Placed<true>(m, local.x, local.y, local.z).z
                              : Placed<false>(m, local.x, local.y, local.z).z;
  }
}

DrawCall& Batcher::NewCall(const PaintState& state, uint32_t base, uint32_t first) {
  callStart_ = first;
  frame_.calls.push_back({.state = state,
                          .keepsTexture = state.texture ? state.texture->shared_from_this() : nullptr,
                          .firstIndex = static_cast<uint32_t>(frame_.indices.size()),
                          .firstVertex = base});
  ++frame_.passes.back().callCount;
  return frame_.calls.back();
}

}  // namespace hall
