/*
 * Three components that dress a scene: a random height pulse, a fixed drawing depth for a mesh,
 * and a jagged bolt drawn as a strip of quads. The pulse alternates between a stretch, moved on
 * each frame, and a pause, with one clock that restarts at each change. The bolt keeps only a
 * random seed between frames: its update picks a new seed and marks it dirty, and its build turns
 * the seed into vertices.
 */
#include "games/fishing/common/view/decorations.h"

#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/render/mesh_renderer.h"

namespace hall {
namespace {

constexpr float kBoltShapeSeconds = 0.06f;
constexpr float kBoltSegmentLength = 36;
constexpr float kBoltJitter = 20;
constexpr float kMostBoltSegments = 60;

}  // namespace

void MeshScaleEffect::OnStart() {
  if (delayPlayTime > 0) {
    // Starts the pause's clock early or late, so that it runs out after the delay: a pause of 0.3
    // and a delay of 1 start at -0.7.
    currentTime_ = meshPauseTime - delayPlayTime;
  } else {
    StartScaleEffect();
  }
}

void MeshScaleEffect::StartScaleEffect() {
  pulsing_ = true;
  currentTime_ = 0;
  // From the present height, so that a new pulse begins without a jump.
  fromScale_ = object().localScale().y;
  destScale_ = The<Random>().Range(meshScaleRange.x, meshScaleRange.y);
  meshScaleTime_ = The<Random>().Range(meshScaleTimeRange.x, meshScaleTimeRange.y);
}

void MeshScaleEffect::PauseScaleEffect() {
  pulsing_ = false;
  currentTime_ = 0;
  SetHeight(destScale_);
}

void MeshScaleEffect::OnUpdate() {
  if (!pulsing_ && meshRepeatScale && currentTime_ >= meshPauseTime) return StartScaleEffect();
  currentTime_ += Time::Delta();
  if (!pulsing_) return;
  // Comes before the division below, so a stretch of zero seconds ends at once, and the height
  // lands exactly on its goal.
  if (currentTime_ >= meshScaleTime_) return PauseScaleEffect();
  SetHeight(Lerp(fromScale_, destScale_, currentTime_ / meshScaleTime_));
}

void MeshScaleEffect::SetHeight(float scale) {
  const Vec3 old = object().localScale();
  object().SetLocalScale({old.x, scale, old.z});
}

void MeshSortOrderSetting::OnStart() {
  if (auto* mesh = object().GetComponent<MeshRenderer>()) {
    Log::Debug("meshRender = {}", object().name());
    mesh->SetDepth(sortOrder);
  }
}

void LightningBolt::OnUpdate() {
  if ((untilNextShape_ -= Time::Delta()) > 0) return;
  untilNextShape_ = kBoltShapeSeconds;
  shape_ = The<Random>().Bits();
  MarkDirty();
}

void LightningBolt::Build(Geometry& geometry) {
  const Vec3 span = end_ ? end_->localPosition() - object().localPosition() : Vec3(0);
  const float length = glm::length(span);
  // Written so that a length that is not a number is turned away too; the division below needs
  // more than zero.
  if (!(length > 1)) return;
  const Vec3 across = Vec3(-span.y, span.x, 0) / length, edge = across * (width_ / 2);
  // Capped before the cast, so a huge length cannot overflow: 360 long gives 12 segments, and 62
  // is the most.
  const int segments = 2 + static_cast<int>(std::min(length / kBoltSegmentLength, kMostBoltSegments));
  const Color32 color = VertexColor();
  // The same seed gives the same zigzag, however often this is built before the next shape.
  Random chance(shape_);
  // A quad to a segment, written in place: a wide lightning draws over a hundred bolts.
  const auto count = static_cast<uint32_t>(segments);
  geometry.vertices.resize(4 * count);
  geometry.indices.resize(6 * count);
  Vertex* vertex = geometry.vertices.data();
  uint32_t* index = geometry.indices.data();
  Vec3 from{0};
  for (uint32_t i = 1, first = 0; i <= count; ++i, first += 4) {
    // The last point is not shifted, so that the bolt meets its end.
    const float jitter = i == count ? 0 : chance.Range(-kBoltJitter, kBoltJitter);
    const Vec3 to = span * (static_cast<float>(i) / static_cast<float>(segments)) + across * jitter;
    *vertex++ = {from - edge, {0.5f, 1}, color};
    *vertex++ = {from + edge, {0.5f, 0}, color};
    *vertex++ = {to + edge, {0.5f, 0}, color};
    *vertex++ = {to - edge, {0.5f, 1}, color};
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
    // The next quad starts on this one's far edge, which leaves no gap between them.
    from = to;
  }
}

void MeshScaleEffect::Describe(Type<MeshScaleEffect>& type) {
  using Self = MeshScaleEffect;
  type.Field("meshPauseTime", &Self::meshPauseTime).Field("meshScaleRange", &Self::meshScaleRange);
  type.Field("meshScaleTimeRange", &Self::meshScaleTimeRange)
      .Field("meshRepeatScale", &Self::meshRepeatScale);
  type.Field("delayPlayTime", &Self::delayPlayTime).Method("StartScaleEffect", &Self::StartScaleEffect);
  type.Method("PauseScaleEffect", &Self::PauseScaleEffect);
}

void MeshSortOrderSetting::Describe(Type<MeshSortOrderSetting>& type) {
  type.Field("sortOrder", &MeshSortOrderSetting::sortOrder);
}

void LightningBolt::Describe(Type<LightningBolt>& type) {
  type.Base<Drawable>().Computed("picture", &LightningBolt::picture, &LightningBolt::SetPicture);
  type.Field("endPoint", &LightningBolt::end_).Field("width", &LightningBolt::width_);
}

}  // namespace hall
