#include "games/fishing/common/view/swimming_figure.h"

#include <bit>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/prefetch.h"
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

// The strip and its shadow lie flat: their vertices keep the depth that Build gave them.
void PlaceFlat(Vertex& vertex, Vec2 at) {
  vertex.position.x = at.x;
  vertex.position.y = at.y;
}

}  // namespace

// The shadow's triangles, then the figure's, of a strip of that many columns, and where each column lies
// across the picture: the same for every figure of as many, which all read this one copy. Built on the
// painting thread alone, and kept.
const SwimmingFigure::Strip& SwimmingFigure::SharedStrip(uint32_t columns) {
  static std::map<uint32_t, Strip> strips;
  Strip& strip = strips[columns];
  if (strip.indices.empty()) {
    strip.indices.resize(12 * columns);
    AddStrip(strip.indices.data(), columns, 2 * (columns + 1));
    AddStrip(strip.indices.data() + 6 * columns, columns, 0);
    strip.runs = {{nullptr, 1, 0}, {nullptr, 0, 6 * columns}};
    for (uint32_t column = 0; column <= columns; ++column)
      strip.us.push_back(static_cast<float>(column) / static_cast<float>(columns));
  }
  return strip;
}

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

bool SwimmingFigure::OnlyMoved() const {
  return picture() == builtPicture_ && columns_ == built_.columns && VertexColor() == builtColor_ &&
         picture() && columns_ >= 1;
}

bool SwimmingFigure::MoveVertices(Geometry& geometry) {
  if (!OnlyMoved()) return false;
  built_ = ShapeNow();
  // The strip's vertices and its shadow's span some lines that are written one after the other: all are
  // asked for at once, so that their misses overlap.
  Prefetch(geometry.vertices.data(), geometry.vertices.size() * sizeof(Vertex));
  Place<false>(geometry.vertices.data());
  return true;
}

// A room that holds a strip of as many columns in the same colour, as one of a school of the same kind
// leaves it, takes only the places.
bool SwimmingFigure::MoveVerticesTo(VertexRoom& room) {
  if (!OnlyMoved()) return false;
  built_ = ShapeNow();
  const auto colour = std::bit_cast<uint32_t>(builtColor_);
  if (room.laidOut == strip_ && room.laidOutAs == colour) {
    Place<false>(room.vertices.data());
    return true;
  }
  const size_t count = 4 * (static_cast<size_t>(built_.columns) + 1);
  if (room.vertices.size() < count) room.vertices.resize(count);
  Place<true>(room.vertices.data());
  room.laidOut = strip_;
  room.laidOutAs = colour;
  return true;
}

// The wave's angle grows by the same step from column to column, so each column's sine and cosine are the
// last one's turned by that step: two sines and cosines for the whole strip rather than a sine for each
// column.
template <bool kWhole>
void SwimmingFigure::Place(Vertex* figure) {
  const Shape& shape = built_;
  const float length = shape.size.x, halfBreadth = shape.size.y / 2;
  const auto columns = static_cast<uint32_t>(shape.columns);
  const uint32_t pairs = columns + 1;
  const float share = 1 / static_cast<float>(columns);
  if (step_.waves != shape.waves || step_.columns != shape.columns) {
    const float angle = kFullTurn * shape.waves * share;
    step_ = {.waves = shape.waves, .columns = shape.columns, .turn = {std::cos(angle), std::sin(angle)}};
  }
  const Vec2 turn = step_.turn;
  Vec2 wave{std::cos(kFullTurn * shape.phase), std::sin(kFullTurn * shape.phase)};
  // Along the strip the sway grows from the head's share to the whole at the tail, and the breadth swells
  // with the wave.
  const float headSway = shape.sway * kHeadSwayShare, tailSway = shape.sway - headSway;
  const float swell = halfBreadth * shape.flap;
  const Vec2 offset = shape.shadowOffset;
  const float stride = length * share;
  float x = -length / 2, tail = 1;
  Vertex* shadow = figure + 2 * pairs;
  [[maybe_unused]] const float* const us = kWhole ? strip_->us.data() : nullptr;
  for (uint32_t column = 0; column < pairs; ++column, figure += 2, shadow += 2, x += stride, tail -= share) {
    const float y = wave.y * (headSway + tailSway * tail * tail);
    const float reach = halfBreadth + swell * wave.y;
    const Vec2 low{x, y - reach}, high{x, y + reach};
    if constexpr (kWhole) {
      // As Build lays them out.
      const float u = us[column];
      const Color32 color = builtColor_;
      figure[0] = {{low, 0}, {u, 1}, color};
      figure[1] = {{high, 0}, {u, 0}, color};
      shadow[0] = {{low + offset, 0}, {u, 1}, color};
      shadow[1] = {{high + offset, 0}, {u, 0}, color};
    } else {
      PlaceFlat(figure[0], low);
      PlaceFlat(figure[1], high);
      PlaceFlat(shadow[0], low + offset);
      PlaceFlat(shadow[1], high + offset);
    }
    wave = {wave.x * turn.x - wave.y * turn.y, wave.y * turn.x + wave.x * turn.y};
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
  strip_ = &SharedStrip(columns);
  geometry.vertices.resize(4 * pairs);
  Vertex* figure = geometry.vertices.data();
  for (uint32_t column = 0; column < pairs; ++column) {
    const float u = strip_->us[column];
    const Vertex low{{}, {u, 1}, color}, high{{}, {u, 0}, color};
    figure[2 * column] = figure[2 * (pairs + column)] = low;
    figure[2 * column + 1] = figure[2 * (pairs + column) + 1] = high;
  }
  Place<false>(figure);
  if (shadow_.picture != picture()) shadow_ = {.tint = kShadowTint, .picture = picture()};
  geometry.UseMaterial(1);
  geometry.indices.assign(strip_->indices.begin(), strip_->indices.begin() + 6 * columns);
  geometry.UseMaterial(0);
  geometry.indices = strip_->indices;
}

void SwimmingFigure::Describe(Type<SwimmingFigure>& type) {
  using Self = SwimmingFigure;
  type.Base<Drawable>().Computed("picture", &Self::picture, &Self::SetPicture);
  type.Field("phase", &Self::phase_).Field("columns", &Self::columns_).Field("waves", &Self::waves_);
  type.Field("sway", &Self::sway_).Field("flap", &Self::flap_).Field("shadowOffset", &Self::shadowOffset_);
}

}  // namespace hall
