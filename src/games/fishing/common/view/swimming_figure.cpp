#include "games/fishing/common/view/swimming_figure.h"

#include <cmath>
#include <numbers>

#include "engine/base/type.h"

namespace hall {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
constexpr float kHeadSwayShare = 0.12f;
constexpr Color kShadowTint{0, 0.03f, 0.1f, 0.24f};

}  // namespace

void SwimmingFigure::Build(Geometry& geometry) {
  if (!picture() || columns_ < 1) return;
  const float length = picture()->size.x, halfBreadth = picture()->size.y / 2;
  const Color32 color = VertexColor();
  for (int column = 0; column <= columns_; ++column) {
    const float u = static_cast<float>(column) / static_cast<float>(columns_);
    const float wave = std::sin(kFullTurn * (phase_ + u * waves_));
    const float x = (u - 0.5f) * length;
    const float y = wave * sway_ * Lerp(kHeadSwayShare, 1, (1 - u) * (1 - u));
    const float reach = halfBreadth * (1 + wave * flap_);
    geometry.vertices.push_back({{x, y - reach, 0}, {u, 1}, color});
    geometry.vertices.push_back({{x, y + reach, 0}, {u, 0}, color});
  }
  AddShadow(geometry);
  geometry.UseMaterial(0);
  AddStrip(geometry, 0);
}

void SwimmingFigure::AddShadow(Geometry& geometry) {
  // The light stands still, so the offset is turned back against the figure's own turn and flip.
  const Mat4& world = object().LocalToWorld();
  const Vec3 offset{world[0].x * shadowOffset_.x + world[0].y * shadowOffset_.y,
                    world[1].x * shadowOffset_.x + world[1].y * shadowOffset_.y, 0};
  const auto count = static_cast<uint32_t>(geometry.vertices.size());
  for (uint32_t i = 0; i < count; ++i) {
    Vertex vertex = geometry.vertices[i];
    vertex.position += offset;
    geometry.vertices.push_back(vertex);
  }
  if (shadow_.picture != picture()) shadow_ = {.picture = picture(), .tint = kShadowTint};
  geometry.UseMaterial(1);
  AddStrip(geometry, count);
}

void SwimmingFigure::AddStrip(Geometry& geometry, uint32_t firstVertex) const {
  for (uint32_t column = 0, corner = firstVertex; column < static_cast<uint32_t>(columns_);
       ++column, corner += 2) {
    for (const uint32_t step : {0, 1, 3, 0, 3, 2}) geometry.indices.push_back(corner + step);
  }
}

void SwimmingFigure::Describe(Type<SwimmingFigure>& type) {
  using Self = SwimmingFigure;
  type.Base<Drawable>().Computed("picture", &Self::picture, &Self::SetPicture);
  type.Field("phase", &Self::phase_).Field("columns", &Self::columns_).Field("waves", &Self::waves_);
  type.Field("sway", &Self::sway_).Field("flap", &Self::flap_).Field("shadowOffset", &Self::shadowOffset_);
}

}  // namespace hall
