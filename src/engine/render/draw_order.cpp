/*
 * Walks from the root to an object and folds the enabled visuals on the way into a rank, a clip
 * test or an alpha. Two ranks decide which object is painted later; sibling paths are compared
 * only when the ranks tie. Nothing is cached, so each call walks the tree again.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/widgets/panel.h"

namespace hall {
namespace {

// From the root down to the object.
template <class Visit>
void ForVisualsDownTo(const Object& object, Visit visit) {
  // Ancestors must come first, since Standing::Pass lets a later visual override an earlier depth.
  if (const Object* parent = object.parent()) ForVisualsDownTo(*parent, visit);
  for (const auto& component : object.components()) {
    if (Visual* visual = component->AsVisual(); visual && visual->enabled()) visit(*visual);
  }
}

std::vector<int> PathOf(const Object& object) {
  std::vector<int> path;
  for (const Object* step = &object; step; step = step->parent()) path.push_back(step->SiblingIndex());
  std::ranges::reverse(path);
  return path;
}

auto RankOf(const Object& object) {
  Standing standing;
  ForVisualsDownTo(object, [&](Visual& visual) { standing.Pass(visual); });
  const Camera* camera = standing.inPanel ? nullptr : Camera::For(object);
  // Negated so that nearer ranks higher: z 3 gives -3, above -8.
  const float nearness = camera ? -camera->WorldToViewportPoint(object.position()).z : 0;
  return std::tuple(standing.panelDepth, standing.depth, standing.inPanel, nearness);
}

}  // namespace

void Standing::Pass(Visual& visual) {
  if (visual.AsPanel()) {
    // Panels of depth 10 and 5 around a drawable of depth 3 leave panelDepth 15 and depth 0; an
    // inner panel of depth 0 would keep the 3.
    if (visual.depth() != 0) depth = 0;
    panelDepth += visual.depth();
    inPanel = true;
  } else if (visual.depth() != 0) {
    depth = visual.depth();
  }
}

bool DrawnAbove(const Object& a, const Object& b) {
  const auto order = RankOf(a) <=> RankOf(b);
  // A parent's path {0} sorts before its child's {0, 2}, so the child counts as above.
  return order != 0 ? order > 0 : PathOf(a) > PathOf(b);
}

bool InsideClip(const Object& object, Vec3 world) {
  bool inside = true;
  ForVisualsDownTo(object, [&](Visual& visual) {
    if (const Panel* panel = visual.AsPanel()) inside = inside && panel->Contains(world);
  });
  return inside;
}

float InheritedAlpha(const Object& object) {
  float alpha = 1;
  // Clamped one by one, so an alpha of 2 under 0.5 gives 0.5, not 1.
  ForVisualsDownTo(object, [&](Visual& visual) { alpha *= std::clamp(visual.alpha(), 0.0f, 1.0f); });
  return alpha;
}

int DrawnLayer(const Object& object) {
  return object.layer() == 0 && object.parent() ? DrawnLayer(*object.parent()) : object.layer();
}

}  // namespace hall
