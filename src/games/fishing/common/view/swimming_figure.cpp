#include "games/fishing/common/view/swimming_figure.h"

#include <cmath>
#include <numbers>

#include "engine/base/type.h"

namespace hall {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHeadSwayShare = 0.12f;
constexpr Color kShadowTint{0, 0.03f, 0.1f, 0.24f};

// Two triangles for each column of the strip whose vertices begin at `first`, a pair to a column.
void AddStrip(uint32_t* index, uint32_t columns, uint32_t first) {
  for (uint32_t corner = first; corner < first + 2 * columns; corner += 2) {
    for (const uint32_t step : {0, 1, 3, 0, 3, 2}) *index++ = corner + step;
  }
}

}  // namespace

SwimmingFigure::Shape SwimmingFigure::ShapeNow() const {
  Shape shape{.phase = phase_, .columns = columns_, .waves = waves_, .sway = sway_, .flap = flap_};
  if (!picture() || columns_ < 1) return shape;
  shape.size = picture()->size;
  // The light stands still, so the offset is turned back against the figure's own turn and flip.
  const Mat4& world = object().LocalToWorld();
  shape.shadowOffset = {world[0].x * shadowOffset_.x + world[0].y * shadowOffset_.y,
                        world[1].x * shadowOffset_.x + world[1].y * shadowOffset_.y, 0};
  return shape;
}

// A swimming figure's phase moves in every frame: that is asked first, before the turn is read.
bool SwimmingFigure::Outdated() const {
  return phase_ != built_.phase || picture() != builtPicture_ || ShapeNow() != built_;
}

bool SwimmingFigure::MoveVertices(Geometry& geometry) {
  if (picture() != builtPicture_ || columns_ != built_.columns || VertexColor() != builtColor_ ||
      !picture() || columns_ < 1) {
    return false;
  }
  built_ = ShapeNow();
  Place(geometry.vertices.data());
  return true;
}

void SwimmingFigure::Place(Vertex* figure) const {
  const float length = built_.size.x, halfBreadth = built_.size.y / 2;
  const auto columns = static_cast<uint32_t>(columns_);
  const uint32_t pairs = columns + 1;
  Vertex* shadow = figure + 2 * pairs;
  for (uint32_t column = 0; column < pairs; ++column) {
    const float u = static_cast<float>(column) / static_cast<float>(columns);
    const float wave = std::sin(kFullTurn * (phase_ + u * waves_));
    const float x = (u - 0.5f) * length;
    const float y = wave * sway_ * Lerp(kHeadSwayShare, 1, (1 - u) * (1 - u));
    const float reach = halfBreadth * (1 + wave * flap_);
    for (const Vec3 position : {Vec3{x, y - reach, 0}, Vec3{x, y + reach, 0}}) {
      (figure++)->position = position;
      (shadow++)->position = position + built_.shadowOffset;
    }
  }
}

// The figure's strip, then its shadow's; the shadow's triangles come first, so that it lies below.
void SwimmingFigure::Build(Geometry& geometry) {
  builtPicture_ = picture();
  built_ = ShapeNow();
  if (!picture() || columns_ < 1) return;
  const Color32 color = builtColor_ = VertexColor();
  const auto columns = static_cast<uint32_t>(columns_);
  const uint32_t pairs = columns + 1;
  geometry.vertices.resize(4 * pairs);
  Vertex* figure = geometry.vertices.data();
  for (uint32_t column = 0; column < pairs; ++column) {
    const float u = static_cast<float>(column) / static_cast<float>(columns);
    const Vertex low{{}, {u, 1}, color}, high{{}, {u, 0}, color};
    figure[2 * column] = figure[2 * (pairs + column)] = low;
    figure[2 * column + 1] = figure[2 * (pairs + column) + 1] = high;
  }
  Place(figure);
  if (shadow_.picture != picture()) shadow_ = {.picture = picture(), .tint = kShadowTint};
  geometry.UseMaterial(1);
  geometry.indices.resize(6 * columns);
  AddStrip(geometry.indices.data(), columns, 2 * pairs);
  geometry.UseMaterial(0);
  geometry.indices.resize(12 * columns);
  AddStrip(geometry.indices.data() + 6 * columns, columns, 0);
}

void SwimmingFigure::Describe(Type<SwimmingFigure>& type) {
  using Self = SwimmingFigure;
  type.Base<Drawable>().Computed("picture", &Self::picture, &Self::SetPicture);
  type.Field("phase", &Self::phase_).Field("columns", &Self::columns_).Field("waves", &Self::waves_);
  type.Field("sway", &Self::sway_).Field("flap", &Self::flap_).Field("shadowOffset", &Self::shadowOffset_);
}

}  // namespace hall
