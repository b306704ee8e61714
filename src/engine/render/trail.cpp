/*
 * Keeps the object's recent positions and turns them into a tapering strip of quads. Each late
 * update ages the points, drops those that have reached `time` and adds the present place if it
 * differs. It then marks the geometry dirty, for Build to lay the strip anew.
 */
#include "engine/render/trail.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {

void Trail::Clear() {
  points_.clear();
  MarkDirty();
}

void Trail::OnLateUpdate() {
  for (Point& point : points_) point.age += Time::Delta();
  std::erase_if(points_, [this](const Point& point) { return point.age >= time; });
  const Vec3 here = object().position();
  // Two neighbours equal in xy would leave Build a direction of zero length to normalise.
  if (points_.empty() || Vec2(points_.back().position) != Vec2(here)) points_.push_back({here});
  MarkDirty();
}

void Trail::Build(Geometry& geometry) {
  if (points_.size() < 2 || time <= 0) return;
  Vertex lastLeft, lastRight;
  for (size_t i = 0; i < points_.size(); ++i) {
    // The first point has no predecessor, so it takes the direction from point 0 to point 1.
    const Vec2 way = points_[std::max<size_t>(i, 1)].position - points_[std::max<size_t>(i, 1) - 1].position;
    // With time 0.3, an age of 0.15 gives 0.5: between widths 20 and 0 the ribbon is 10 wide
    // there, its alpha 127.
    const float fresh = std::max(1 - points_[i].age / time, 0.0f);
    const Vec3 side(glm::normalize(Vec2(-way.y, way.x)) * (glm::mix(endWidth, startWidth, fresh) / 2), 0);
    Color32 tone = VertexColor();
    tone.a = static_cast<uint8_t>(fresh * 255);
    const Vertex left{points_[i].position + side, {fresh, 0}, tone};
    const Vertex right{points_[i].position - side, {fresh, 1}, tone};
    if (i > 0) geometry.AddQuad(lastRight, lastLeft, left, right);
    lastLeft = left;
    lastRight = right;
  }
}

void Trail::Describe(Type<Trail>& type) {
  type.Base<Drawable>().Computed("picture", &Trail::picture, &Trail::SetPicture);
  type.Field("time", &Trail::time).Field("startWidth", &Trail::startWidth);
  type.Field("endWidth", &Trail::endWidth);
  type.Method("Clear", &Trail::Clear);
}

}  // namespace hall
