#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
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

// Over a list's places, some of which may be empty.
void PrefetchAhead(std::span<const ChildPtr> objects) {
  if (objects.size() <= kPrefetchDistance) return;
  if (objects[kPrefetchDistance]) Prefetch(objects[kPrefetchDistance].get(), sizeof(Object));
  if (objects[kPrefetchDistance / 2]) Prefetch(objects[kPrefetchDistance / 2]->components().data());
  if (!objects[kPrefetchDistance / 4]) return;
  const Object& near = *objects[kPrefetchDistance / 4];
  for (size_t i = 0; i < near.components().size(); ++i) {
    if (near.MayBeVisual(i)) Prefetch(near.components()[i].get(), sizeof(Visual));
  }
}

}  // namespace

void DrawList::Found::Clear() {
  Each([](auto& list) { list.clear(); });
}

void DrawList::Build() {
  marks_.clear();
  patchMoved_ = 0;
  bool whole = walks_ == 0 || &The<World>().top() != walkedTop_;
  if (!whole && Object::ShapeRevision() != walkedShape_) {
    std::span<const Object::ShapeMark> marks;
    whole = !Object::ShapeMarksSince(walkedShape_, marks);
    marks_.assign(marks.begin(), marks.end());
  }
  if (!whole) NoteMovedClips();
  if (!whole && Visual::AlphaRevision() != fadedAlphas_) Refade();
  walkedNow_ = whole;
  if (whole) {
    Walk();
  } else if (!marks_.empty()) {
    Patch();
  }
  PlaceWalked();

  batcher_.BeginFrame();
  Camera::All(cameras_);
  if (rankings_.size() < cameras_.size()) rankings_.resize(cameras_.size());
  for (size_t i = 0; i < cameras_.size(); ++i) {
    Rank(*cameras_[i], rankings_[i]);
    Paint(*cameras_[i], rankings_[i]);
  }
  // What changes from here on is marked for the next frame.
  Drawable::ClearChangeMarks();
  const Vec2 screen = The<Screen>().size();
  batcher_.BeginPass(glm::orthoLH_NO(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f), nullptr, {0, 0, 0, 0});
}

// The panels that clip are plain fields, which tell no one when they change: those that moved or changed
// their area or softness are walked again.
void DrawList::NoteMovedClips() {
  for (const PanelSeen& seen : found_.panels) {
    const Panel& panel = *seen.panel;
    const bool stands = [&] {
      if (panel.clip != seen.clip) return false;
      if (!seen.clip) return true;
      const Mat4& toWorld = panel.object().LocalToWorld();
      return std::memcmp(&toWorld, &seen.toWorld, sizeof(Mat4)) == 0 && panel.ClipRect() == seen.rect &&
             panel.softness == seen.softness;
    }();
    if (!stands) marks_.push_back({&panel.object(), true});
  }
}

// Painting reads matrices in painting order, where each that something above moved would look up through its
// parent and grandparent, a miss after a miss. In tree order, each parent has just been brought up to date
// before its children, and the objects' own lines are asked for well ahead, so that their misses overlap.
// An object below which the walk found nothing is left to whoever reads its matrix: painting reads a
// drawable's own lines anyway, and with its parent's matrix true, it looks no further up.
void DrawList::PlaceWalked() {
  if (std::exchange(placedMoves_, Object::Moves()) == Object::Moves()) return;
  const std::span<const Object* const> parents(found_.parents);
  constexpr size_t kAhead = 2 * kPrefetchDistance;
  for (size_t i = 0; i < parents.size(); ++i) {
    if (i + kAhead < parents.size()) parents[i + kAhead]->PrefetchRefresh();
    parents[i]->LocalToWorld();
  }
}

void DrawList::Walk() {
  walkedShape_ = Object::ShapeRevision();
  Object::ForgetShapeMarks();
  fadedAlphas_ = Visual::AlphaRevision();
  Visual::ClearAlphaMarks(fadedAlphas_);
  walkedTop_ = &The<World>().top();
  ++walks_;
  ++itemsRevision_;
  patched_ = false;
  found_.Clear();
  for (const auto& root : walkedTop_->children()) Visit(*root, {});
  Enter(*walkedTop_, {});  // where every list ends
}

// A changed object is walked again with all below it; one above a change walks its own part again and takes
// each child that did not change, with all below it, from the last walk.
void DrawList::Patch() {
  walkedShape_ = Object::ShapeRevision();
  Object::ForgetShapeMarks();
  ++itemsRevision_;
  patched_ = true;
  changed_.clear();
  above_.clear();
  // Marks come in runs of neighbours: a climb stops where the last one began, which it took with all above.
  const Object* lastClimb = nullptr;
  for (const auto& [object, whole] : marks_) {
    if (whole) changed_.push_back(object);
    const Object* const first = whole ? object->parent() : object;
    for (const Object* up = first; up && up != lastClimb; up = up->parent()) above_.push_back(up);
    if (first) lastClimb = first;
  }
  for (auto* marked : {&changed_, &above_}) {
    std::ranges::sort(*marked);
    marked->erase(std::ranges::unique(*marked).begin(), marked->end());
  }
  const int bits = std::max(12, static_cast<int>(std::bit_width(8 * (changed_.size() + above_.size()))));
  markedShift_ = 64 - bits;
  marked_.assign(size_t{1} << bits >> 6, 0);
  for (auto* marked : {&changed_, &above_}) {
    for (const Object* object : *marked) {
      const size_t bit = MarkedBit(*object);
      marked_[bit / 64] |= uint64_t{1} << bit % 64;
    }
  }
  itemMap_.assign(found_.items.size(), kGone);
  takenItems_.clear();
  const uint32_t last = found_.nodes.size() - 1;
  found_.Each([](auto& list) { list.Reread(); });
  PatchChildren(*walkedTop_, {}, 0, last);
  Pass(last);
  Enter(*walkedTop_, {});
  found_.Each([&](auto& list) {
    patchMoved_ += list.moved();
    list.Done();
  });
}

void DrawList::Pass(uint32_t node) {
  const Node& to = found_.nodes.Old(node);
  const uint32_t item = to.item, fade = to.fade, visual = to.fadeVisual, edge = to.edge, panel = to.panel,
                 parent = to.parent;
  found_.nodes.Pass(node);
  found_.items.Pass(item);
  found_.fades.Pass(fade);
  found_.fadeVisuals.Pass(visual);
  found_.edges.Pass(edge);
  found_.panels.Pass(panel);
  found_.parents.Pass(parent);
}

DrawList::Mark DrawList::MarkOf(const Object& object) const {
  if (!Marked(object)) return Mark::None;
  if (std::ranges::binary_search(changed_, &object)) return Mark::Changed;
  return std::ranges::binary_search(above_, &object) ? Mark::Above : Mark::None;
}

void DrawList::PatchChildren(const Object& object, const Inherited& state, uint32_t first, uint32_t end) {
  const WalkList<Node>& last = found_.nodes;
  uint32_t next = first;
  uint32_t copyFirst = 0, copyEnd = 0;  // what is still to be taken
  bool copyStands = true;               // of that
  bool reading = false;                 // the last child was read: so, most likely, are those after it
  const auto flush = [&] {
    if (copyFirst != copyEnd) Copy(copyFirst, copyEnd, state, copyStands);
    copyFirst = copyEnd = 0;
    copyStands = true;
  };
  for (std::span children = object.children().places(); !children.empty(); children = children.subspan(1)) {
    if (!children.front()) continue;
    if (reading && children.size() > kPrefetchDistance && children[kPrefetchDistance])
      children[kPrefetchDistance]->PrefetchActivity();
    const Object& child = *children.front();
    const Mark mark = MarkOf(child);
    // A child that has no mark and comes next in the last walk was active then, and still is: its activity
    // changes only with a mark. Only the others are read, a miss each, such as the resting ones of a pool.
    reading = mark != Mark::None || next >= end || last.Old(next).object != &child;
    if (reading && !child.activeSelf()) continue;
    if (mark == Mark::Changed) {
      flush();
      // One that lies where it lay, as most do, is walked again in the room that it held.
      if (next < end && last.Old(next).object == &child) {
        next = last.Old(next).end;
        Pass(next);
      }
      Visit(child, state);
      continue;
    }
    // Those that did not change keep their order; the last walk's nodes between them went.
    uint32_t was = next;
    while (was < end && last.Old(was).object != &child) was = last.Old(was).end;
    const Given* given = was < end ? &last.Old(was).given : nullptr;
    if (mark == Mark::None && given && given->standing.panelDepth == state.standing.panelDepth &&
        given->standing.depth == state.standing.depth && given->standing.inPanel == state.standing.inPanel &&
        given->layer == state.layer && given->edgeCount == state.edgeCount &&
        (given->fade == kNoFade) == (state.fade == kNoFade)) {
      // Neighbours that lay together in the last walk are taken at once.
      if (copyEnd != was) {
        flush();
        copyFirst = was;
        given = &last.Old(was).given;  // taking a run may move what the last walk still holds
      }
      copyStands = copyStands && given->fade == state.fade &&
                   (state.edgeCount == 0 || given->firstEdge == state.firstEdge);
      next = copyEnd = last.Old(was).end;
      continue;
    }
    flush();
    if (!given) {
      Visit(child, state);
      continue;
    }
    next = last.Old(was).end;
    if (mark == Mark::Above) {
      Patch(child, state, was);
    } else {
      Pass(next);
      Visit(child, state);
    }
  }
  flush();
}

void DrawList::Patch(const Object& object, Inherited state, uint32_t node) {
  // Its own part is walked again in the room that it held.
  const uint32_t end = found_.nodes.Old(node).end;
  Pass(node + 1);
  const uint32_t entered = Enter(object, state);
  found_.parents.push_back(&object);
  if (VisitOwn(object, state)) PatchChildren(object, state, node + 1, end);
  Leave(entered);
}

// What lies below comes from above either as it was handed to the node, or from a place within its lists.
void DrawList::Copy(uint32_t node, uint32_t end, const Inherited& state, bool stands) {
  const Node& from = found_.nodes.Old(node);
  const Node& to = found_.nodes.Old(end);
  const uint32_t firstItem = from.item, firstFade = from.fade, firstVisual = from.fadeVisual,
                 firstEdge = from.edge, firstPanel = from.panel, firstParent = from.parent;
  const uint32_t itemEnd = to.item, fadeEnd = to.fade, visualEnd = to.fadeVisual, edgeEnd = to.edge,
                 panelEnd = to.panel, parentEnd = to.parent;
  // Each list takes the run where the writing stands, and then the places that its entries hold move with
  // it; a run that stays where it lay, handed what it was handed, is left as it is.
  const uint32_t nodes = found_.nodes.Take(node, end);
  const uint32_t items = found_.items.Take(firstItem, itemEnd);
  const uint32_t fades = found_.fades.Take(firstFade, fadeEnd);
  const uint32_t visuals = found_.fadeVisuals.Take(firstVisual, visualEnd);
  const uint32_t edges = found_.edges.Take(firstEdge, edgeEnd);
  const uint32_t panels = found_.panels.Take(firstPanel, panelEnd);
  const uint32_t parents = found_.parents.Take(firstParent, parentEnd);
  uint32_t* map = itemMap_.data();
  for (uint32_t i = firstItem; i < itemEnd; ++i) map[i] = i + items;
  if (itemEnd > firstItem) takenItems_.emplace_back(firstItem + items, itemEnd - firstItem);
  if (stands && (nodes | items | fades | visuals | edges | panels | parents) == 0) return;

  const uint32_t handedFade = state.fade, handedEdge = state.firstEdge;
  const auto fadeOf = [&](uint32_t fade) {
    return fade == kNoFade ? kNoFade : fade >= firstFade ? fade + fades : handedFade;
  };
  const auto edgeOf = [&](uint32_t edge) { return edge >= firstEdge ? edge + edges : handedEdge; };
  for (Node& copy : std::span(found_.nodes.end() - (end - node), found_.nodes.end())) {
    copy.end += nodes;
    copy.item += items;
    copy.fade += fades;
    copy.fadeVisual += visuals;
    copy.edge += edges;
    copy.panel += panels;
    copy.parent += parents;
    copy.given.fade = fadeOf(copy.given.fade);
    copy.given.firstEdge = edgeOf(copy.given.firstEdge);
  }
  for (Item& copy : std::span(found_.items.end() - (itemEnd - firstItem), found_.items.end())) {
    copy.state.fade += fades;  // an item's own object has one
    copy.state.firstEdge = edgeOf(copy.state.firstEdge);
  }
  for (Fade& copy : std::span(found_.fades.end() - (fadeEnd - firstFade), found_.fades.end())) {
    copy.parent = fadeOf(copy.parent);
    copy.firstVisual += visuals;
  }
}

// Each object's alpha again, as the walk multiplied it. Where that shows or hides something, the object is
// walked again. The visuals lie all over the heap, each a miss of its own, and in a busy scene few of them
// change in a frame: only an object whose own visuals are marked as changed, or whose fade above changed,
// works its alpha out again, unless the marks were cleared since this last followed them.
void DrawList::Refade() {
  const bool marksHold = Visual::AlphaMarksCleared() <= fadedAlphas_;
  fadedAlphas_ = Visual::AlphaRevision();
  // Views, which noting a mark leaves in place.
  const std::span<Fade> fades(found_.fades);
  const std::span<const Visual* const> visuals(found_.fadeVisuals);
  const auto mayHaveChanged = [&](const Visual* visual) {
    return visual && (!marksHold || visual->AlphaMarked());
  };
  // A bit for each fade whose alpha changed.
  refaded_.assign((fades.size() + 63) / 64, 0);
  const auto refaded = [&](uint32_t fade) {
    return fade != kNoFade && (refaded_[fade / 64] >> fade % 64 & 1) != 0;
  };
  for (uint32_t i = 0; i < fades.size(); ++i) {
    Fade& fade = fades[i];
    const std::span<const Visual* const> own = visuals.subspan(fade.firstVisual, fade.visualCount);
    if (!refaded(fade.parent) && std::ranges::none_of(own, mayHaveChanged)) continue;
    float alpha = fade.parent == kNoFade ? 1 : fades[fade.parent].alpha;
    for (const Visual* visual : own) alpha = visual ? alpha * std::clamp(visual->alpha(), 0.0f, 1.0f) : 0;
    if ((alpha > kInvisibleAlpha) != (fade.alpha > kInvisibleAlpha))
      marks_.push_back({&visuals[fade.firstVisual]->object(), true});
    if (std::bit_cast<uint32_t>(alpha) != std::bit_cast<uint32_t>(fade.alpha))
      refaded_[i / 64] |= uint64_t{1} << i % 64;
    fade.alpha = alpha;
  }
  Visual::ClearAlphaMarks(fadedAlphas_);
  for (Item& item : std::span(found_.items)) item.state.alpha = fades[item.state.fade].alpha;
}

uint32_t DrawList::Enter(const Object& object, const Inherited& state) {
  const auto node = static_cast<uint32_t>(found_.nodes.size());
  found_.nodes.push_back({&object,
                          node + 1,
                          found_.items.size(),
                          found_.fades.size(),
                          found_.fadeVisuals.size(),
                          found_.edges.size(),
                          found_.panels.size(),
                          found_.parents.size(),
                          {state.standing, state.layer, state.firstEdge, state.edgeCount, state.fade}});
  return node;
}

// Its place among the parents, taken as it was entered, comes before those of all below it; one below which
// nothing was found gives it back.
void DrawList::Leave(uint32_t node) {
  Node& left = found_.nodes[node];
  left.end = found_.nodes.size();
  if (left.end == node + 1) found_.parents.Shorten(left.parent);
}

void DrawList::Visit(const Object& object, Inherited state) {
  if (!object.activeSelf()) return;
  const uint32_t node = Enter(object, state);
  found_.parents.push_back(&object);
  if (VisitOwn(object, state)) {
    for (std::span children = object.children().places(); !children.empty(); children = children.subspan(1)) {
      PrefetchAhead(children);
      if (children.front()) Visit(*children.front(), state);
    }
  }
  Leave(node);
}

bool DrawList::VisitOwn(const Object& object, Inherited& state) {
  if (object.layer() != 0) state.layer = object.layer();
  WalkList<Item>& items = found_.items;
  WalkList<Fade>& fades = found_.fades;
  const size_t firstItem = items.size();
  const auto fade = static_cast<uint32_t>(fades.size());
  const auto& components = object.components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (!object.MayBeVisual(i)) continue;
    Visual* visual = components[i]->AsVisual();
    if (!visual || !visual->enabled()) continue;
    if (fades.size() == fade)
      fades.push_back({state.fade, static_cast<uint32_t>(found_.fadeVisuals.size()), 0, 0});
    found_.fadeVisuals.push_back(visual);
    state.alpha *= std::clamp(visual->alpha(), 0.0f, 1.0f);
    state.standing.Pass(*visual);
    if (Drawable* drawable = visual->AsDrawable()) items.push_back({drawable});
    if (const Panel* panel = visual->AsPanel()) {
      found_.panels.push_back({panel, panel->clip, kIdentity, {}, {}});
      if (panel->clip) AddClip(*panel, state);
    }
  }
  if (fades.size() > fade) {
    fades[fade].visualCount = static_cast<uint32_t>(found_.fadeVisuals.size()) - fades[fade].firstVisual;
    fades[fade].alpha = state.alpha;
    state.fade = fade;
  }
  if (!(state.alpha > kInvisibleAlpha)) {
    items.Shorten(static_cast<uint32_t>(firstItem));
    return false;
  }
  for (size_t i = firstItem; i < items.size(); ++i) {
    items[i].state = state;
    if (const int depth = items[i].drawable->depth(); depth != 0) items[i].state.standing.depth = depth;
  }
  return true;
}

void DrawList::AddClip(const Panel& panel, Inherited& state) {
  WalkList<ClipEdge>& edges = found_.edges;
  WalkList<PanelSeen>& panels = found_.panels;
  const auto first = static_cast<uint32_t>(edges.size());
  const Mat4& toWorld = panel.object().LocalToWorld();
  const Vec3 across(toWorld[0]), up(toWorld[1]), origin(toWorld[3]);
  const Vec3 normal = glm::cross(across, up);
  const float area = glm::dot(normal, normal);
  const Rect rect = panel.ClipRect();
  panels.back().toWorld = toWorld;
  panels.back().rect = rect;
  panels.back().softness = panel.softness;
  if (!(area > 0) || rect.width <= 0 || rect.height <= 0) {
    state.alpha = 0;
    found_.fadeVisuals.push_back(nullptr);
    return;
  }
  // Dotted with a world point, these give its x and y in the panel's plane.
  const Vec3 x = glm::cross(up, normal) / area;
  const Vec3 y = glm::cross(normal, across) / area;
  const auto addPair = [&](Vec3 axis, float low, float length, float softness) {
    softness = std::clamp(softness, 0.0f, length / 2);
    edges.push_back({axis, -glm::dot(axis, origin) - low, softness});
    edges.push_back({-axis, glm::dot(axis, origin) + low + length, softness});
  };
  addPair(x, rect.x, rect.width, panel.softness.x);
  addPair(y, rect.y, rect.height, panel.softness.y);
  for (uint32_t i = 0; i < state.edgeCount; ++i) edges.push_back(edges[state.firstEdge + i]);
  state.firstEdge = first;
  state.edgeCount = static_cast<uint32_t>(edges.size()) - first;
}

// Inside panels, the order comes from the walk alone; outside them, from where things are now.
void DrawList::Rank(const Camera& camera, Ranking& ranking) {
  const bool same =
      ranking.camera == &camera && ranking.layerMask == camera.layerMask && !ranking.outsidePanels;
  if (same && ranking.items == itemsRevision_) return;
  if (same && patched_ && ranking.items + 1 == itemsRevision_ && Rerank(camera, ranking)) {
    ranking.items = itemsRevision_;
    return;
  }
  // Items whose place in the tree changed may be drawn otherwise now; what is kept goes with a place in
  // this order, and holds for the same items.
  if (ranking.items != itemsRevision_) {
    for (Kept& kept : ranking.kept) kept.drawable = nullptr;
  }
  ranking.items = itemsRevision_;
  ranking.camera = &camera;
  ranking.layerMask = camera.layerMask;
  ranking.outsidePanels = false;
  PackedList<Ranked>& ranked = ranking.order;
  const Eye eye(camera);
  ranked.clear();
  const WalkList<Item>& items = found_.items;
  for (uint32_t i = 0; i < items.size(); ++i) {
    const auto& [drawable, state] = items[i];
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
    ranked.push_back({state.standing.panelDepth, state.standing.depth, nearness, i, 0});
  }
  if (!std::ranges::is_sorted(ranked)) Sort(ranked);
  // What painted each place stays with it.
  for (uint32_t i = 0; i < ranked.size(); ++i) ranked[i].kept = i;
  if (ranking.kept.size() < ranked.size()) {
    ranking.kept.resize(ranked.size());
    ranking.rooms.resize(ranked.size());
  }
  ranking.freeKept.clear();
  for (auto i = static_cast<uint32_t>(ranked.size()); i < ranking.kept.size(); ++i)
    ranking.freeKept.push_back(i);
}

// Inside panels an item's place follows from its depths and its place in the tree, and those that the patch
// took over kept both, and their order: the new ones, put in order, go in among them.
bool DrawList::Rerank(const Camera& camera, Ranking& ranking) {
  const WalkList<Item>& items = found_.items;
  fresh_.clear();
  uint32_t item = 0;
  const auto takeUpTo = [&](uint32_t end) {
    for (; item < end; ++item) {
      const Inherited& state = items[item].state;
      if (!camera.Sees(state.layer)) continue;
      if (!state.standing.inPanel) return false;
      fresh_.push_back({state.standing.panelDepth, state.standing.depth, kInfinity, item, 0});
    }
    return true;
  };
  for (const auto& [first, count] : takenItems_) {
    if (!takeUpTo(first)) return false;
    item = first + count;
  }
  if (!takeUpTo(static_cast<uint32_t>(items.size()))) return false;

  PackedList<Ranked>& ranked = ranking.order;
  size_t kept = 0;
  for (Ranked entry : ranked) {
    if (const uint32_t now = itemMap_[entry.item]; now != kGone) {
      entry.item = now;
      ranked[kept++] = entry;
    } else {
      ranking.kept[entry.kept].drawable = nullptr;
      ranking.freeKept.push_back(entry.kept);
    }
  }
  ranked.resize(kept);
  for (Ranked& entry : fresh_) {
    if (ranking.freeKept.empty()) {
      entry.kept = static_cast<uint32_t>(ranking.kept.size());
      ranking.kept.emplace_back();
      ranking.rooms.emplace_back();
    } else {
      entry.kept = ranking.freeKept.back();
      ranking.freeKept.pop_back();
    }
  }
  std::ranges::sort(fresh_);
  // As a merge from the last of each, within the order's own room: the few new ones are found by halving,
  // and what lies between them moves up at once, in the lines that the order was just read from.
  const auto old = static_cast<ptrdiff_t>(ranked.size());
  ranked.resize(ranked.size() + fresh_.size());
  auto end = ranked.begin() + old;  // of those not moved yet
  auto out = ranked.end();
  for (auto entry = fresh_.rbegin(); entry != fresh_.rend(); ++entry) {
    const auto place = std::upper_bound(ranked.begin(), end, *entry);
    out = std::move_backward(place, end, out);
    *--out = *entry;
    end = place;
  }
  return true;
}

// Tree order settles every tie, and the items come in it: put in order by their panel depth and depth alone,
// with ties left as they come, they are in painting order but for what lies outside panels, which goes by
// nearness first. The pairs of depths are counted from the least of each, as one number, and sorted by its
// bytes from the last, skipping those in which none differ: a tree's depths lie close, in a byte or two.
void DrawList::Sort(PackedList<Ranked>& ranked) {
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
  if (ranking.keptWalk != walks_) {
    ranking.keptWalk = walks_;
    std::ranges::fill(ranking.rooms, KeptRoom{});
    ranking.keptPlaces.clear();
    ranking.keptVertices.clear();
    ranking.keptIndices.clear();
    ranking.sharedPlaceCount = 0;
  }
  // None of these grows or shrinks while painting, so each is read through a view that stays in place.
  const std::span<Ranked> ranked(ranking.order);
  const std::span<const Item> items(found_.items);
  const std::span<Kept> keptAt(ranking.kept);
  const std::span<const KeptRoom> rooms(ranking.rooms);
  const std::span<const ClipEdge> edges(found_.edges);
  batcher_.BeginPass(camera.ViewProjection(), camera.target ? camera.target->texture : nullptr,
                     camera.background);
  const Eye eye(camera);
  const float pixelsPerUnit = camera.PixelSize().y / (2 * camera.HalfExtent(1).y);
  // While no drawable has changed since this order was last painted, one kept painted here that is asked
  // nothing else is as it was, which spares reading it: a scene of sprites that only move reads none. What
  // painting builds may change others, so that the count is looked at again for each.
  const uint64_t paintedAt = std::exchange(ranking.drawableChanges, Drawable::Changes());
  const bool drawablesStand = paintedAt == Drawable::Changes();
  // Where some have, the marks tell those that have not, once they hold all that changed since. Looking at
  // them is a loop of its own, so that where all stand the loop holds no more than the count's test.
  const bool readsMarks = !drawablesStand && Drawable::ChangeMarksCleared() <= paintedAt;
  // What the loop found of one that it paints afresh.
  struct Afresh {
    bool read;     // its geometry has been asked for
    bool mine;     // what is kept at its place was noted for it
    bool holds;    // and was painted at what it is drawn at now
    bool rebuilt;  // its geometry was rebuilt now, and it is not kept
    bool inWorld;  // its triangles lie in world space
  };
  // Right after a walk, nothing is kept yet, and a tree that changes every frame is walked every frame.
  const auto paintAll = [&](auto keeping, auto marks) {
    const auto stands = [&](const Drawable& drawable) {
      if constexpr (decltype(marks)::value) {
        return Drawable::Changes() == paintedAt || !drawable.ChangeMarked();
      } else {
        return Drawable::Changes() == paintedAt;
      }
    };
    // What is painted afresh lies apart from the loop, so that the way of one kept painted through it
    // stays short.
    const auto paintAfresh = [&](const Item& item, Ranked& at, Kept& kept, const Object& object,
                                 const Mat4& placedBy, float pixels, Afresh how) __attribute__((noinline)) {
      const auto& [drawable, state] = item;
      if (!how.read) drawable->PaintedGeometry(movedRoom_);
      const std::span<const uint32_t> indices = drawable->PaintedIndices();
      if (indices.empty()) return;
      const std::span<const Geometry::Run> runs = drawable->PaintedRuns();
      // What stood still since the last frame is kept; of the rest, only what it is drawn at is noted.
      const bool keep = how.holds && runs.size() <= 1;
      if (keeping) batcher_.NoteAdded(keep);
      const Placing placing{
          .toWorld = placedBy,
          .alpha = state.alpha,
          .pixelsPerUnit = pixels,
          .testsDepth = !state.standing.inPanel,
          .clip = edges.subspan(state.firstEdge, state.edgeCount),
          .plans = drawable->keepsPlans_ ? &drawable->plans_ : nullptr,
          .axes = how.inWorld ? Placing::kIdentityAxes : object.AxesRevision(),
          .materials = drawable->materialRevision_,
      };
      const std::span<const Vertex> vertices = drawable->PaintedVertices(movedRoom_);
      batcher_.Add(runs, vertices, indices, placing,
                   [&](size_t index) -> const Material& { return drawable->MaterialAt(index); });
      // A place in an order that changes from frame to frame keeps what it first found.
      if (!keeping || how.rebuilt || !(how.mine || !kept.drawable)) return;
      if (keep && batcher_.added().whole) {
        at.painted = Keep(ranking, kept, *drawable, vertices, state.alpha, pixels);
      } else {
        Note(kept, *drawable, state.alpha, pixels);
        at.painted = false;
      }
    };
    for (size_t i = 0; i < ranked.size(); ++i) {
      // The order is read in turn, but the items that it names lie anywhere in their list: each is asked for
      // well before what it leads to.
      if (const size_t first = i + 2 * kPrefetchDistance; first < ranked.size())
        Prefetch(&items[ranked[first].item], sizeof(Item));
      if (const size_t ahead = i + kPrefetchDistance; ahead < ranked.size()) {
        // A kept one reads its object and of the drawable, what tells whether it changed (and, for a type
        // that is asked whether it is outdated or where it lies, its first line, asked for nearer, once what
        // is kept says so); one painted afresh reads the first line of what is kept at its place, and the
        // whole drawable.
        const Drawable* later = items[ranked[ahead].item].drawable;
        const bool laterKept = keeping && ranked[ahead].painted;
        if (keeping && !ranked[ahead].rebuilt)
          Prefetch(&keptAt[ranked[ahead].kept], laterKept ? sizeof(Kept) : offsetof(Kept, firstVertex));
        if (laterKept) {
          if (!drawablesStand && (!decltype(marks)::value || !stands(*later))) PrefetchChecked(*later);
        } else {
          Prefetch(later, sizeof(Widget) + sizeof(PicturePtr));
        }
        const size_t nearer = i + kPrefetchDistance / 2;
        if (const Kept& next = keptAt[ranked[nearer].kept]; keeping && ranked[nearer].painted) {
          next.run.plainAxes ? next.object->PrefetchPlace() : next.object->PrefetchTransform();
          if (next.asksDrawable) {
            __builtin_prefetch(next.drawable);
            if (drawablesStand) PrefetchChecked(*next.drawable);
          }
          // Its kept vertices and indices lie where it was first kept rather than in the order's.
          Prefetch(ranking.keptPlaces.data() + next.firstPlace, 64);
          // The rest of them only for a run that will be written afresh, as one that moved up or down the
          // frame last time mostly is again; one that stays in place writes only where its vertices lie.
          if (!next.run.inPlace) {
            Prefetch(ranking.keptVertices.data() + next.firstVertex, 4 * sizeof(KeptVertex));  // a sprite's
            Prefetch(ranking.keptIndices.data() + next.firstIndex);
          }
        } else {
          items[ranked[nearer].item].drawable->PrefetchParts();
        }
        // Its matrix, once anything has moved, looks at its parent's first.
        const size_t nearest = i + kPrefetchDistance / 4;
        const Object& object = keeping && ranked[nearest].painted
                                   ? *keptAt[ranked[nearest].kept].object
                                   : items[ranked[nearest].item].drawable->object();
        object.PrefetchParentTransform();
      }
      const auto& [drawable, state] = items[ranked[i].item];
      Kept& kept = keptAt[ranked[i].kept];
      const bool painted = keeping && ranked[i].painted;
      bool mine = painted && NotedFor(kept, *drawable);
      // Unread: its geometry stands, and it lies in its own space.
      const bool unread = mine && !kept.asksDrawable && stands(*drawable);
      const uint64_t built = painted ? 0 : drawable->plans_.revision;
      if (!unread) drawable->PaintedGeometry(movedRoom_);
      // One not kept here whose geometry is rebuilt now, as what moves in every frame is, holds nothing that
      // was kept: its place's entry is not read, and it is noted there only once it stands still.
      const bool rebuilt = keeping && !painted && drawable->plans_.revision != built;
      if (ranked[i].rebuilt != rebuilt) ranked[i].rebuilt = rebuilt;
      if (keeping && !painted && !rebuilt) mine = NotedFor(kept, *drawable);
      // A kept one need not read the geometry's own lines. What was moved apart may have other triangles
      // than the geometry's.
      if (!keeping && drawable->PaintedIndices().empty()) continue;
      // The object of one kept here is noted with it, which spares a look at the drawable's first line.
      const Object& object = mine ? *kept.object : drawable->object();
      const Mat4& toWorld = object.LocalToWorld();
      const bool inWorld = !unread && drawable->PlacedInWorld();
      const Mat4& placedBy = inWorld ? kIdentity : toWorld;
      const float pixels =
          camera.orthographic ? pixelsPerUnit : pixelsPerUnit / std::abs(eye.DistanceTo(toWorld));
      const bool holds = mine && (unread ? HoldsPlace(kept, object, state.alpha, pixels)
                                         : Holds(kept, *drawable, object, state.alpha, pixels));
      if (holds && ranked[i].painted &&
          batcher_.AddKept(kept.run, rooms[ranked[i].kept].copy, placedBy,
                           std::span(ranking.keptPlaces).subspan(kept.firstPlace, kept.vertexCount),
                           std::span(ranking.keptVertices).subspan(kept.firstVertex, kept.vertexCount),
                           std::span(ranking.keptIndices).subspan(kept.firstIndex, kept.indexCount))) {
        continue;
      }
      paintAfresh(items[ranked[i].item], ranked[i], kept, object, placedBy, pixels,
                  {.read = !unread, .mine = mine, .holds = holds, .rebuilt = rebuilt, .inWorld = inWorld});
    }
  };
  if (walkedNow_) {
    paintAll(std::false_type{}, std::false_type{});
  } else {
    readsMarks ? paintAll(std::true_type{}, std::true_type{}) : paintAll(std::true_type{}, std::false_type{});
  }
  batcher_.NoteAdded(false);
}

[[gnu::always_inline]] inline bool DrawList::Holds(const Kept& kept, const Drawable& drawable,
                                                   const Object& object, float alpha, float pixelsPerUnit) {
  return kept.revision == drawable.plans_.revision && kept.materialRevision == drawable.materialRevision_ &&
         HoldsPlace(kept, object, alpha, pixelsPerUnit);
}

[[gnu::always_inline]] inline bool DrawList::HoldsPlace(const Kept& kept, const Object& object, float alpha,
                                                        float pixelsPerUnit) {
  const std::array alphaAndScale{alpha, pixelsPerUnit};
  return kept.axesRevision == object.AxesRevision() &&
         Differs<sizeof(alphaAndScale)>(kept.alphaAndScale.data(), alphaAndScale.data()) == 0;
}

// A relaxed read, which the compiler leaves behind the test that leads to it rather than reading the entry's
// line ahead for a drawable that never looks at it.
[[gnu::always_inline]] inline bool DrawList::NotedFor(Kept& kept, const Drawable& drawable) {
  return std::atomic_ref(kept.drawable).load(std::memory_order_relaxed) == &drawable;
}

void DrawList::PrefetchChecked(const Drawable& drawable) {
  const auto* first = reinterpret_cast<const char*>(&drawable.dirty_);
  Prefetch(first, reinterpret_cast<const char*>(&drawable.plans_.revision + 1) - first);
}

void DrawList::Note(Kept& kept, const Drawable& drawable, float alpha, float pixelsPerUnit) {
  kept.drawable = &drawable;
  kept.object = &drawable.object();
  kept.asksDrawable = !drawable.outdatedByMaterial_ || !drawable.ownSpace_;
  kept.revision = drawable.plans_.revision;
  kept.materialRevision = drawable.materialRevision_;
  kept.axesRevision = drawable.object().AxesRevision();
  kept.alphaAndScale = {alpha, pixelsPerUnit};
}

// Takes what the batcher has just written for the drawable's one run; false when it cannot.
bool DrawList::Keep(Ranking& ranking, Kept& kept, const Drawable& drawable, std::span<const Vertex> vertices,
                    float alpha, float pixelsPerUnit) {
  Note(kept, drawable, alpha, pixelsPerUnit);
  const Batcher::Added& added = batcher_.added();
  const Frame& frame = batcher_.frame();
  const RunPlan& plan = drawable.plans_.first;
  if (added.vertexCount != plan.lastVertex - plan.firstVertex + 1) return false;
  static_assert(sizeof(Kept) <= 2 * PackedHeap::kLine);
  const auto slot = static_cast<uint32_t>(&kept - ranking.kept.data());
  KeptRoom& room = ranking.rooms[slot];
  // A place that keeps being taken afresh gives up before the kept vertices outgrow the frame. One whose
  // places others read takes a room afresh.
  const bool fits =
      !room.placesShared && added.vertexCount <= room.vertexRoom && added.indexCount <= room.indexRoom;
  if (!fits && ranking.keptVertices.size() + added.vertexCount > 2 * frame.vertices.reached() + 1024)
    return false;
  if (!fits) {
    kept.firstVertex = static_cast<uint32_t>(ranking.keptVertices.size());
    room.vertexRoom = added.vertexCount;
    room.placesShared = false;
    ranking.keptPlaces.resize(ranking.keptPlaces.size() + added.vertexCount);
    ranking.keptVertices.resize(ranking.keptVertices.size() + added.vertexCount);
    kept.firstIndex = static_cast<uint32_t>(ranking.keptIndices.size());
    room.indexRoom = added.indexCount;
    ranking.keptIndices.resize(ranking.keptIndices.size() + added.indexCount);
  }
  kept.vertexCount = added.vertexCount;
  kept.indexCount = added.indexCount;
  // The painted vertices, taken back to the object's own space; the places from another's room where they
  // are the same to the bit.
  const auto places = vertices.subspan(plan.firstVertex, added.vertexCount);
  const bool same =
      ranking.sharedPlaceCount == added.vertexCount && ranking.sharedBy != slot &&
      std::ranges::equal(places,
                         std::span(ranking.keptPlaces).subspan(ranking.sharedPlaces, added.vertexCount),
                         [](const Vertex& vertex, const Vec3& place) {
                           return std::memcmp(&vertex.position, &place, sizeof(Vec3)) == 0;
                         });
  if (same) {
    kept.firstPlace = ranking.sharedPlaces;
    ranking.rooms[ranking.sharedBy].placesShared = true;
  } else {
    kept.firstPlace = kept.firstVertex;
    for (uint32_t i = 0; i < added.vertexCount; ++i)
      ranking.keptPlaces[kept.firstVertex + i] = places[i].position;
    ranking.sharedPlaces = kept.firstVertex;
    ranking.sharedPlaceCount = added.vertexCount;
    ranking.sharedBy = slot;
  }
  for (uint32_t i = 0; i < added.vertexCount; ++i) {
    const FrameVertex& painted = frame.vertices[added.firstVertex + i];
    ranking.keptVertices[kept.firstVertex + i] = {painted.uv, painted.color, added.effect};
  }
  // The frame's indices count from their call's first vertex.
  const uint32_t base = VertexBaseFor(added.firstVertex, added.firstVertex + added.vertexCount);
  for (uint32_t i = 0; i < added.indexCount; ++i)
    ranking.keptIndices[kept.firstIndex + i] = frame.indices[added.firstIndex + i] + base - added.firstVertex;
  kept.run = added.run;
  kept.run.hint = plan.sheetHint;
  room.copy = added.copy;
  if (kept.run.inSheet)
    room.copy.place = batcher_.sheet().Place(*room.copy.texture, room.copy.level, &kept.run.hint);
  kept.run.placed = room.copy.place.has_value();
  return true;
}

}  // namespace hall
