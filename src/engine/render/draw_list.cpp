#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <limits>
#include <span>
#include <type_traits>
#include <utility>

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

// What differs between the two, to the bit, a word at a time rather than by a call.
template <size_t kBytes>
uint64_t Differs(const void* kept, const void* now) {
  static_assert(kBytes % sizeof(uint64_t) == 0);
  uint64_t differs = 0;
  for (size_t i = 0; i < kBytes; i += sizeof(uint64_t)) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, static_cast<const char*>(kept) + i, sizeof(a));
    std::memcpy(&b, static_cast<const char*>(now) + i, sizeof(b));
    differs |= a ^ b;
  }
  return differs;
}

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
  walkedNow_ = !WalkStands() || (Visual::AlphaRevision() != fadedAlphas_ && !Refade());
  if (walkedNow_) Walk();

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
  fadedAlphas_ = Visual::AlphaRevision();
  walkedTop_ = &The<World>().top();
  ++walks_;
  items_.clear();
  edges_.clear();
  panels_.clear();
  fades_.clear();
  fadeVisuals_.clear();
  for (const auto& root : walkedTop_->children()) Visit(*root, {});
}

// Each object's alpha again, as the walk multiplied it, with the same ones in or out of sight.
bool DrawList::Refade() {
  fadedAlphas_ = Visual::AlphaRevision();
  for (Fade& fade : fades_) {
    float alpha = fade.parent == kNoFade ? 1 : fades_[fade.parent].alpha;
    for (const Visual* visual : std::span(fadeVisuals_).subspan(fade.firstVisual, fade.visualCount))
      alpha = visual ? alpha * std::clamp(visual->alpha(), 0.0f, 1.0f) : 0;
    if ((alpha > kInvisibleAlpha) != (fade.alpha > kInvisibleAlpha)) return false;
    fade.alpha = alpha;
  }
  for (Item& item : items_) item.state.alpha = fades_[item.state.fade].alpha;
  return true;
}

void DrawList::Visit(const Object& object, Inherited state) {
  if (!object.activeSelf()) return;
  if (object.layer() != 0) state.layer = object.layer();

  const size_t firstItem = items_.size();
  const auto fade = static_cast<uint32_t>(fades_.size());
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (!object.MayBeVisual(i)) continue;
    Visual* visual = components[i]->AsVisual();
    if (!visual || !visual->enabled()) continue;
    if (fades_.size() == fade)
      fades_.push_back({state.fade, static_cast<uint32_t>(fadeVisuals_.size()), 0, 0});
    fadeVisuals_.push_back(visual);
    state.alpha *= std::clamp(visual->alpha(), 0.0f, 1.0f);
    state.standing.Pass(*visual);
    if (Drawable* drawable = visual->AsDrawable()) items_.push_back({drawable});
    if (const Panel* panel = visual->AsPanel()) {
      panels_.push_back({panel, panel->clip, kIdentity, {}, {}});
      if (panel->clip) AddClip(*panel, state);
    }
  }
  if (fades_.size() > fade) {
    fades_[fade].visualCount = static_cast<uint32_t>(fadeVisuals_.size()) - fades_[fade].firstVisual;
    fades_[fade].alpha = state.alpha;
    state.fade = fade;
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
    fadeVisuals_.push_back(nullptr);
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
      nearness = std::as_const(*drawable).material().solid
                     ? -kInfinity
                     : -eye.DistanceTo(drawable->object().LocalToWorld());
      if (std::isnan(nearness)) continue;
    }
    ranked.push_back({state.standing.panelDepth, state.standing.depth, nearness, i});
  }
  if (!std::ranges::is_sorted(ranked)) Sort(ranked);
}

// Tree order settles every tie, and the items come in it: put in order by their panel depth and depth alone,
// with ties left as they come, they are in painting order but for what lies outside panels, which goes by
// nearness first. The pairs of depths are counted from the least of each, as one number, and sorted by its
// bytes from the last, skipping those in which none differ: a tree's depths lie close, in a byte or two.
void DrawList::Sort(std::vector<Ranked>& ranked) {
  int lowPanel = ranked.front().panelDepth, highPanel = lowPanel;
  int lowDepth = ranked.front().depth, highDepth = lowDepth;
  for (const Ranked& item : ranked) {
    lowPanel = std::min(lowPanel, item.panelDepth);
    highPanel = std::max(highPanel, item.panelDepth);
    lowDepth = std::min(lowDepth, item.depth);
    highDepth = std::max(highDepth, item.depth);
  }
  const auto above = [](int value, int low) { return static_cast<uint64_t>(int64_t{value} - low); };
  const uint64_t depths = above(highDepth, lowDepth) + 1;
  const auto keyOf = [&](const Ranked& item) {
    return above(item.panelDepth, lowPanel) * depths + above(item.depth, lowDepth);
  };
  const uint64_t highest = keyOf({highPanel, highDepth, 0, 0});
  sorted_.resize(ranked.size());
  for (int shift = 0; shift < 64 && highest >> shift != 0; shift += 8) {
    std::array<uint32_t, 256> starts{};
    for (const Ranked& item : ranked) ++starts[keyOf(item) >> shift & 0xff];
    uint32_t first = 0;
    for (uint32_t& start : starts) first += std::exchange(start, first);
    for (const Ranked& item : ranked) sorted_[starts[keyOf(item) >> shift & 0xff]++] = item;
    ranked.swap(sorted_);
  }
  // Outside panels, those of the same depths go by nearness, then tree order.
  for (auto run = ranked.begin(); run != ranked.end();) {
    const uint64_t key = keyOf(*run);
    bool near = false;
    auto end = run;
    for (; end != ranked.end() && keyOf(*end) == key; ++end) near |= end->nearness != kInfinity;
    if (near) std::sort(run, end);
    run = end;
  }
}

void DrawList::Paint(const Camera& camera, Ranking& ranking) {
  const std::vector<Ranked>& ranked = ranking.order;
  if (ranking.kept.size() < ranked.size()) ranking.kept.resize(ranked.size());
  if (ranking.keptWalk != walks_) {
    ranking.keptWalk = walks_;
    ranking.keptVertices.clear();
    ranking.keptIndices.clear();
  }
  batcher_.BeginPass(camera.ViewProjection(), camera.target ? camera.target->texture : nullptr,
                     camera.background);
  const Eye eye(camera);
  const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.HalfExtent(1).y);
  // Right after a walk, nothing is kept yet, and a tree that changes every frame is walked every frame.
  const auto paintAll = [&](auto keeping) {
    for (size_t i = 0; i < ranked.size(); ++i) {
      if (const size_t ahead = i + kPrefetchDistance; ahead < ranked.size()) {
        // A kept one reads its object and the drawable's first lines and, for a sprite, what tells whether it
        // is outdated.
        const Drawable* later = items_[ranked[ahead].item].drawable;
        const size_t nearer = i + kPrefetchDistance / 2;
        if (const Kept& next = ranking.kept[ahead]; keeping && next.walk == walks_) {
          next.object->PrefetchTransform();
          // Unrolled, for the start of a drawable lies anywhere in a line.
          const auto* start = reinterpret_cast<const char*>(later);
          const auto* last = reinterpret_cast<const char*>(&later->plans_.revision);
          for (const char* line : {start, start + 64, start + 128, last}) __builtin_prefetch(line);
          __builtin_prefetch(start + sizeof(Widget));
        } else {
          Prefetch(later, sizeof(Widget) + sizeof(PicturePtr));
        }
        if (!keeping || ranking.kept[nearer].walk != walks_)
          items_[ranked[nearer].item].drawable->PrefetchParts();
      }
      const auto& [drawable, state] = items_[ranked[i].item];
      const Geometry& geometry = drawable->geometry();
      // A kept one need not read the geometry's own lines.
      if (!keeping && geometry.indices.empty()) continue;
      const Mat4& toWorld = drawable->object().LocalToWorld();
      const Mat4& placedBy = drawable->InWorldSpace() ? kIdentity : toWorld;
      const float pixels =
          camera.orthographic ? pixelsPerUnit : pixelsPerUnit / std::abs(eye.DistanceTo(toWorld));
      Kept& kept = ranking.kept[i];
      const bool mine = keeping && kept.walk == walks_ && kept.drawable == drawable;
      if (mine && Holds(kept, *drawable, state.alpha, pixels) &&
          batcher_.AddKept(kept.run, placedBy,
                           std::span(ranking.keptVertices).subspan(kept.firstVertex, kept.vertexCount),
                           std::span(ranking.keptIndices).subspan(kept.firstIndex, kept.indexCount))) {
        kept.misses = 0;
        continue;
      }
      if (geometry.indices.empty()) continue;
      const Placing placing{
          .toWorld = placedBy,
          .alpha = state.alpha,
          .pixelsPerUnit = pixels,
          .testsDepth = !state.standing.inPanel,
          .clip = std::span(edges_).subspan(state.firstEdge, state.edgeCount),
          .plans = &drawable->plans_,
      };
      batcher_.Add(geometry, placing,
                   [&](size_t index) -> const Material& { return drawable->MaterialAt(index); });
      // A place in an order that changes from frame to frame keeps what it first found. One that changes in
      // every frame is kept again less and less often: at its first, second, fourth and eighth change in a
      // row, then at every eighth.
      const uint32_t misses = mine ? ++kept.misses : 0;
      const bool again = misses == 0 || std::has_single_bit(misses) || misses % 8 == 0;
      if (keeping && again && (mine || kept.walk != walks_) && geometry.runs.size() <= 1 &&
          batcher_.added().whole)
        Keep(ranking, kept, *drawable, state.alpha, pixels);
    }
  };
  batcher_.NoteAdded(!walkedNow_);
  walkedNow_ ? paintAll(std::false_type{}) : paintAll(std::true_type{});
  batcher_.NoteAdded(false);
}

[[gnu::always_inline]] inline bool DrawList::Holds(const Kept& kept, const Drawable& drawable, float alpha,
                                                   float pixelsPerUnit) {
  const std::array alphaAndScale{alpha, pixelsPerUnit};
  return kept.revision == drawable.plans_.revision && kept.materialRevision == drawable.materialRevision_ &&
         kept.axesRevision == drawable.object().AxesRevision() &&
         Differs<sizeof(alphaAndScale)>(kept.alphaAndScale.data(), alphaAndScale.data()) == 0;
}

// Takes what the batcher has just written for the drawable's one run.
void DrawList::Keep(Ranking& ranking, Kept& kept, const Drawable& drawable, float alpha,
                    float pixelsPerUnit) {
  const Batcher::Added& added = batcher_.added();
  const Frame& frame = batcher_.frame();
  const Geometry& geometry = drawable.geometry_;
  const RunPlan& plan = drawable.plans_.first;
  if (added.vertexCount != plan.lastVertex - plan.firstVertex + 1) return;
  // A place that keeps being taken afresh gives up before the kept vertices outgrow the frame.
  if (kept.walk != walks_) kept.vertexRoom = kept.indexRoom = 0;
  const bool fits = added.vertexCount <= kept.vertexRoom && added.indexCount <= kept.indexRoom;
  if (!fits && ranking.keptVertices.size() + added.vertexCount > 2 * frame.vertices.reached() + 1024) return;

  if (kept.walk != walks_ || kept.drawable != &drawable) kept.misses = 0;
  kept.walk = walks_;
  kept.drawable = &drawable;
  kept.object = &drawable.object();
  kept.revision = drawable.plans_.revision;
  kept.materialRevision = drawable.materialRevision_;
  kept.axesRevision = drawable.object().AxesRevision();
  kept.alphaAndScale = {alpha, pixelsPerUnit};
  if (!fits) {
    kept.firstVertex = static_cast<uint32_t>(ranking.keptVertices.size());
    kept.vertexRoom = added.vertexCount;
    ranking.keptVertices.resize(ranking.keptVertices.size() + added.vertexCount);
    kept.firstIndex = static_cast<uint32_t>(ranking.keptIndices.size());
    kept.indexRoom = added.indexCount;
    ranking.keptIndices.resize(ranking.keptIndices.size() + added.indexCount);
  }
  kept.vertexCount = added.vertexCount;
  kept.indexCount = added.indexCount;
  // The painted vertices, taken back to the object's own space.
  for (uint32_t i = 0; i < added.vertexCount; ++i) {
    FrameVertex& vertex = ranking.keptVertices[kept.firstVertex + i];
    vertex = frame.vertices[added.firstVertex + i];
    vertex.position = geometry.vertices[plan.firstVertex + i].position;
  }
  for (uint32_t i = 0; i < added.indexCount; ++i)
    ranking.keptIndices[kept.firstIndex + i] = frame.indices[added.firstIndex + i] - added.firstVertex;
  kept.run = added.run;
  kept.run.hint = plan.sheetHint;
  if (kept.run.level >= 0)
    kept.run.place = batcher_.sheet().Place(*kept.run.texture, kept.run.level, &kept.run.hint);
}

}  // namespace hall
