#include "engine/render/batcher.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace hall {
namespace {

// Filtering copes with two texels to a pixel; a copy of half the size takes over just before that.
constexpr float kTexelsPerPixelLimit = 1.9f;
constexpr int kSmallestCopy = 8;
constexpr float kUvTolerance = 1e-3f;

uint8_t Scaled(uint8_t channel, uint32_t by) { return static_cast<uint8_t>((channel * by + 127) / 255); }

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

}  // namespace

Batcher::Batcher() : white_(Texture::FromImage(Image(1, 1, Color32{}))) {}

void Batcher::BeginFrame() {
  frame_.vertices.clear();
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

void Batcher::AddRun(const Run& run, const Placing& placing) {
  if (run.indices.empty()) return;
  const auto [first, last] = std::ranges::minmax(run.indices);
  if (last >= run.vertices.size()) return;
  Transform(run.vertices.subspan(first, last - first + 1), run.material, placing);
  if (!FindCuttingEdges(placing.clip)) return;

  Source source = SourceOf(run);
  if (source.texture == frame_.passes.back().target.get()) return;  // a picture cannot be drawn into itself
  if (!source.repeats && !run.material.ripple)
    MoveToSheet(source, LevelFor(run, first, source, placing.pixelsPerUnit));
  for (FrameVertex& vertex : transformed_) vertex.uv = vertex.uv * source.uv.scale + source.uv.offset;

  DrawCall& call =
      CallFor({source.texture, DepthUse(run.material, placing), source.repeats, run.material.ripple});
  AddTriangles(run.material.oneSided ? FrontFaces(run.indices, first, placing.toWorld) : run.indices, first);
  call.indexCount = static_cast<uint32_t>(frame_.indices.size()) - call.firstIndex;
  call.program = std::max(call.program, ProgramFor(run.material));
  frame_.passes.back().hasSolids |= run.material.solid;
}

void Batcher::Transform(std::span<const Vertex> vertices, const Material& material, const Placing& placing) {
  const Color32 tint =
      Color32::From({material.tint.r, material.tint.g, material.tint.b, material.tint.a * placing.alpha});
  const Color32 effect = EffectOf(material);
  const Vec3 x(placing.toWorld[0]), y(placing.toWorld[1]), z(placing.toWorld[2]), origin(placing.toWorld[3]);

  // Neighbouring vertices mostly have one colour.
  Color32 given{0, 0, 0, 0};
  Color32 painted = given;
  transformed_.resize(vertices.size());
  FrameVertex* out = transformed_.data();
  for (const Vertex& vertex : vertices) {
    if (vertex.color != given) {
      given = vertex.color;
      const uint8_t alpha = Scaled(given.a, tint.a);
      painted = {Scaled(Scaled(given.r, tint.r), alpha), Scaled(Scaled(given.g, tint.g), alpha),
                 Scaled(Scaled(given.b, tint.b), alpha), material.additive ? uint8_t{0} : alpha};
    }
    const Vec3& at = vertex.position;
    *out++ = {origin + x * at.x + y * at.y + z * at.z, vertex.uv, painted, effect};
  }
}

bool Batcher::FindCuttingEdges(std::span<const ClipEdge> clip) {
  cutting_.clear();
  for (const ClipEdge& edge : clip) {
    float nearest = std::numeric_limits<float>::max();
    float farthest = std::numeric_limits<float>::lowest();
    for (const FrameVertex& vertex : transformed_) {
      const float distance = edge.Distance(vertex.position);
      nearest = std::min(nearest, distance);
      farthest = std::max(farthest, distance);
    }
    if (farthest <= 0) return false;
    if (nearest < edge.softness) cutting_.push_back(edge);
  }
  return true;
}

Batcher::Source Batcher::SourceOf(const Run& run) const {
  if (run.texture) return {run.texture};
  const Picture* picture = run.material.picture.get();
  if (!picture || !picture->texture) return {white_.get(), {Vec2(0), Vec2(0.5f)}};

  const Texture& texture = *picture->texture;
  Source source{&texture, {run.material.scale, run.material.offset}};
  source.repeats = std::ranges::any_of(transformed_, [&](const FrameVertex& vertex) {
    const Vec2 uv = vertex.uv * source.uv.scale + source.uv.offset;
    return std::min(uv.x, uv.y) < -kUvTolerance || std::max(uv.x, uv.y) > 1 + kUvTolerance;
  });
  const Vec2 size(texture.width(), texture.height());
  const PixelRect& region = picture->region;
  source.uv = source.uv.Then(Vec2(region.width, region.height) / size, Vec2(region.x, region.y) / size);
  // GL fills a target from the bottom up.
  if (texture.kind() == Texture::Kind::Target) source.uv = source.uv.Then({1, -1}, {0, 1});
  return source;
}

// The smallest copy that still has a texel for each pixel along every side of every triangle.
int Batcher::LevelFor(const Run& run, uint32_t firstVertex, const Source& source, float pixelsPerUnit) const {
  const Texture& texture = *source.texture;
  if (texture.kind() != Texture::Kind::Still) return 0;
  int level = TextureSheet::kLevels - 1;
  while (level > 0 && std::min(texture.width(), texture.height()) >> level < kSmallestCopy) --level;

  const Vec2 texels = source.uv.scale * Vec2(texture.width(), texture.height());
  for (size_t i = 1; i < run.indices.size() && level > 0; ++i) {
    if (i % 3 == 0) continue;
    const FrameVertex& from = transformed_[run.indices[i - 1] - firstVertex];
    const FrameVertex& to = transformed_[run.indices[i] - firstVertex];
    const float have = LengthSquared((to.uv - from.uv) * texels);
    const float need = LengthSquared((to.position - from.position) * (pixelsPerUnit * kTexelsPerPixelLimit));
    while (level > 0 && have < need * static_cast<float>(1 << 2 * (level - 1))) --level;
  }
  return level;
}

void Batcher::MoveToSheet(Source& source, int level) {
  const auto place = sheet_.Place(*source.texture, level);
  if (!place) return;
  constexpr float kTexel = 1.0f / TextureSheet::kSide;
  source.texture = nullptr;
  source.uv = source.uv.Then(Vec2(place->width, place->height) * kTexel, Vec2(place->x, place->y) * kTexel);
}

// Done here and not by GL, so that one-sided cards share a draw call with what lies between them.
std::span<const uint32_t> Batcher::FrontFaces(std::span<const uint32_t> indices, uint32_t firstVertex,
                                              const Mat4& toWorld) {
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
  const auto projected = [&](size_t i) {
    const Vec4 point =
        frame_.passes.back().viewProjection * Vec4(transformed_[indices[i] - firstVertex].position, 1);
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

void Batcher::AddTriangles(std::span<const uint32_t> indices, uint32_t firstVertex) {
  if (cutting_.empty()) {
    const uint32_t shift = static_cast<uint32_t>(frame_.vertices.size()) - firstVertex;
    frame_.vertices.insert(frame_.vertices.end(), transformed_.begin(), transformed_.end());
    for (const uint32_t index : indices) frame_.indices.push_back(index + shift);
    return;
  }
  const auto corner = [&](size_t i) -> const FrameVertex& { return transformed_[indices[i] - firstVertex]; };
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    AddClipped(corner(i), corner(i + 1), corner(i + 2), cutting_, frame_);
}

DrawCall& Batcher::CallFor(const PaintState& state) {
  Pass& pass = frame_.passes.back();
  if (pass.callCount == 0 || frame_.calls.back().state != state) {
    frame_.calls.push_back({.state = state,
                            .keepsTexture = state.texture ? state.texture->shared_from_this() : nullptr,
                            .firstIndex = static_cast<uint32_t>(frame_.indices.size())});
    ++pass.callCount;
  }
  return frame_.calls.back();
}

}  // namespace hall
