#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>

#include "engine/base/prefetch.h"
#include "engine/base/registry.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace hall {
namespace {

constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Mat4 kIdentity{1};

// A camera's place and direction, read once for a whole pass.
struct Eye {
  explicit Eye(const Camera& camera)
      : position(camera.object().position()), forward(camera.object().rotation() * Vec3(0, 0, 1)) {}

  float DistanceTo(const Mat4& toWorld) const { return glm::dot(Vec3(toWorld[3]) - position, forward); }

  Vec3 position;
  Vec3 forward;
};

void PrefetchAhead(std::span<const std::unique_ptr<Object>> objects) {
  if (objects.size() <= kPrefetchDistance) return;
  Prefetch(objects[kPrefetchDistance].get(), sizeof(Object));
  Prefetch(objects[kPrefetchDistance / 2]->components().data());
  const Object& near = *objects[kPrefetchDistance / 4];
  for (size_t i = 0; i < near.components().size(); ++i) {
    if (near.MayBeVisual(i)) Prefetch(near.components()[i].get(), sizeof(Visual));
  }
}

}  // namespace

void DrawList::Build() {
  if (!WalkStands()) Walk();

  batcher_.BeginFrame();
  Camera::All(cameras_);
  if (rankings_.size() < cameras_.size()) rankings_.resize(cameras_.size());
  for (size_t i = 0; i < cameras_.size(); ++i) {
    Rank(*cameras_[i], rankings_[i]);
    Paint(*cameras_[i], rankings_[i]);
  }
  const Vec2 screen = The<Screen>().size();
  batcher_.BeginPass(glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), nullptr, {0, 0, 0, 0});
}

// Nothing that the walk reads has changed when the objects' shape has not, and the panels that clip have
// kept their place, area and softness: those are plain fields, which tell no one when they change.
bool DrawList::WalkStands() const {
  if (Object::ShapeRevision() != walkedShape_ || &The<World>().top() != walkedTop_) return false;
  return std::ranges::all_of(panels_, [](const PanelSeen& seen) {
    const Panel& panel = *seen.panel;
    if (panel.clip != seen.clip) return false;
    if (!seen.clip) return true;
    const Mat4& toWorld = panel.object().LocalToWorld();
    return std::memcmp(&toWorld, &seen.toWorld, sizeof(Mat4)) == 0 && panel.ClipRect() == seen.rect &&
           panel.softness == seen.softness;
  });
}

void DrawList::Walk() {
  walkedShape_ = Object::ShapeRevision();
  walkedTop_ = &The<World>().top();
  ++walks_;
  items_.clear();
  edges_.clear();
  panels_.clear();
  for (const auto& root : walkedTop_->children()) Visit(*root, {});
}

void DrawList::Visit(const Object& object, Inherited state) {
  if (!object.activeSelf()) return;
  if (object.layer() != 0) state.layer = object.layer();

  const size_t firstItem = items_.size();
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (!object.MayBeVisual(i)) continue;
    Visual* visual = components[i]->AsVisual();
    if (!visual || !visual->enabled()) continue;
    state.alpha *= std::clamp(visual->alpha(), 0.0f, 1.0f);
    state.standing.Pass(*visual);
    if (Drawable* drawable = visual->AsDrawable()) items_.push_back({drawable});
    if (const Panel* panel = visual->AsPanel()) {
      panels_.push_back({panel, panel->clip, kIdentity, {}, {}});
      if (panel->clip) AddClip(*panel, state);
    }
  }
  if (!(state.alpha > kInvisibleAlpha)) return items_.resize(firstItem);

  for (size_t i = firstItem; i < items_.size(); ++i) {
    items_[i].state = state;
    if (const int depth = items_[i].drawable->depth(); depth != 0) items_[i].state.standing.depth = depth;
  }
  for (std::span children = object.children(); !children.empty(); children = children.subspan(1)) {
    PrefetchAhead(children);
    Visit(*children.front(), state);
  }
}

void DrawList::AddClip(const Panel& panel, Inherited& state) {
  const auto first = static_cast<uint32_t>(edges_.size());
  const Mat4& toWorld = panel.object().LocalToWorld();
  const Vec3 across(toWorld[0]), up(toWorld[1]), origin(toWorld[3]);
  const Vec3 normal = glm::cross(across, up);
  const float area = glm::dot(normal, normal);
  const Rect rect = panel.ClipRect();
  panels_.back().toWorld = toWorld;
  panels_.back().rect = rect;
  panels_.back().softness = panel.softness;
  if (!(area > 0) || rect.width <= 0 || rect.height <= 0) {
    state.alpha = 0;
    return;
  }
  // Dotted with a world point, these give its x and y in the panel's plane.
  const Vec3 x = glm::cross(up, normal) / area;
  const Vec3 y = glm::cross(normal, across) / area;
  const auto addPair = [&](Vec3 axis, float low, float length, float softness) {
    softness = std::clamp(softness, 0.0f, length / 2);
    edges_.push_back({axis, -glm::dot(axis, origin) - low, softness});
    edges_.push_back({-axis, glm::dot(axis, origin) + low + length, softness});
  };
  addPair(x, rect.x, rect.width, panel.softness.x);
  addPair(y, rect.y, rect.height, panel.softness.y);
  for (uint32_t i = 0; i < state.edgeCount; ++i) edges_.push_back(edges_[state.firstEdge + i]);
  state.firstEdge = first;
  state.edgeCount = static_cast<uint32_t>(edges_.size()) - first;
}

// Inside panels, the order comes from the walk alone; outside them, from where things are now.
void DrawList::Rank(const Camera& camera, Ranking& ranking) {
  if (ranking.walk == walks_ && ranking.camera == &camera && ranking.layerMask == camera.layerMask &&
      !ranking.outsidePanels) {
    return;
  }
  ranking.walk = walks_;
  ranking.camera = &camera;
  ranking.layerMask = camera.layerMask;
  ranking.outsidePanels = false;
  std::vector<Ranked>& ranked = ranking.order;
  const Eye eye(camera);
  ranked.clear();
  for (uint32_t i = 0; i < items_.size(); ++i) {
    const auto& [drawable, state] = items_[i];
    if (!camera.Sees(state.layer)) continue;
    float nearness = kInfinity;
    if (!state.standing.inPanel) {
      ranking.outsidePanels = true;
      // Solids go first, so that what is blended can be tested against them.
      nearness = drawable->material().solid ? -kInfinity : -eye.DistanceTo(drawable->object().LocalToWorld());
      if (std::isnan(nearness)) continue;
    }
    ranked.push_back({state.standing.panelDepth, state.standing.depth, nearness, i});
  }
  if (!std::ranges::is_sorted(ranked)) std::ranges::sort(ranked);
}

void DrawList::Paint(const Camera& camera, const Ranking& ranking) {
  const std::vector<Ranked>& ranked = ranking.order;
  batcher_.BeginPass(camera.ViewProjection(), camera.target ? camera.target->texture : nullptr,
                     camera.background);
  const Eye eye(camera);
  const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.HalfExtent(1).y);
  for (size_t i = 0; i < ranked.size(); ++i) {
    if (i + kPrefetchDistance < ranked.size()) {
      Prefetch(items_[ranked[i + kPrefetchDistance].item].drawable, sizeof(Widget) + sizeof(PicturePtr));
      items_[ranked[i + kPrefetchDistance / 2].item].drawable->PrefetchParts();
    }
    const auto& [drawable, state] = items_[ranked[i].item];
    const Geometry& geometry = drawable->geometry();
    if (geometry.indices.empty()) continue;
    const Mat4& toWorld = drawable->object().LocalToWorld();
    const Placing placing{
        .toWorld = drawable->InWorldSpace() ? kIdentity : toWorld,
        .alpha = state.alpha,
        .pixelsPerUnit =
            camera.orthographic ? pixelsPerUnit : pixelsPerUnit / std::abs(eye.DistanceTo(toWorld)),
        .testsDepth = !state.standing.inPanel,
        .clip = std::span(edges_).subspan(state.firstEdge, state.edgeCount),
        .plans = &drawable->plans_,
    };
    batcher_.Add(geometry, placing,
                 [&](size_t index) -> const Material& { return drawable->MaterialAt(index); });
  }
}

}  // namespace hall
