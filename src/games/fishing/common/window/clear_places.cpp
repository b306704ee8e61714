/*
 * Measures what stands on the table as upright boxes in one object's space, then finds room among
 * them. RectIn and ExtentIn measure, SeatParts and SideButtons append to a list that the caller
 * owns, and MoveClear and RoomAlong work on plain rectangles. The boxes given to one call must
 * share one space, or comparing them means nothing.
 */
#include "games/fishing/common/window/clear_places.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/seat/seat.h"

namespace hall {
namespace {

// What a moved box leaves between itself and what it keeps clear of.
constexpr float kGap = 4;
// A move sideways counts this much more than one as long upright: an amount or a stack moves along its way.
constexpr float kSidewaysCost = 1.5f;

constexpr const char* kSideButtons[] = {"Menu", "Skills"};

Rect Shifted(const Rect& rect, Vec2 by) { return Rect::Between(rect.Min() + by, rect.Max() + by); }

bool Inside(const Rect& box, const Rect& bounds) {
  return box.x >= bounds.x && box.y >= bounds.y && box.Max().x <= bounds.Max().x &&
         box.Max().y <= bounds.Max().y;
}

}  // namespace

// Four corners are carried over, since a turned or flipped object changes which of them is lowest;
// the result is the upright box around them. An object without a widget gives an empty box at its
// own origin.
Rect RectIn(const Object& space, const Object& object) {
  const Widget* widget = object.GetComponent<Widget>();
  const Rect local = widget ? widget->LocalRect() : Rect::Around(Vec2(0), Vec2(0));
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner :
       {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
    const Vec2 point(space.InverseTransformPoint(object.TransformPoint(Vec3(corner, 0))));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

std::optional<Rect> ExtentIn(const Object& space, const Object& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  std::optional<Rect> extent;
  for (const Widget* part : object.GetComponentsInChildren<Widget>()) {
    if (!part->object().activeInHierarchy() || !part->enabled() || part->material().additive) continue;
    const Rect local = part->LocalRect();
    // An empty part would still stretch the union to the point where it lies.
    if (local.width <= 0 || local.height <= 0) continue;
    const Rect rect = RectIn(space, part->object());
    extent = extent ? extent->Union(rect) : rect;
  }
  return extent;
}

void SeatParts(const Object& space, std::span<const Ref<FishingSeat>> seats, const FishingSeat* except,
               std::vector<Rect>& parts) {
  for (const Ref<FishingSeat>& seat : seats) {
    if (seat && seat.get() != except) seat->OwnParts(space, parts);
  }
}

void SideButtons(const Object& space, const Object& window, std::vector<Rect>& buttons) {
  for (const char* side : kSideButtons) {
    if (const Object* group = window.FindDescendant(side); group && group->activeInHierarchy()) {
      buttons.push_back(RectIn(space, *group));
    }
  }
}

std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> kept, const Rect& bounds, float reach) {
  const auto clear = [&](Vec2 by) {
    const Rect moved = Shifted(box, by);
    return Inside(moved, bounds) &&
           std::ranges::none_of(kept, [&](const Rect& place) { return moved.Overlaps(place); });
  };
  // Only an overlap counts: a box nearer than kGap to a place, but not over it, stays put.
  if (clear(Vec2(0))) return Vec2(0);
  // Each way, the moves that put the box just beside one of them or just inside the bounds.
  std::vector<float> xs{0}, ys{0};
  for (const Rect& place : kept) {
    // For a box from 150 to 250 across and a place from 100 to 200, the sideways moves are 100 - 4
    // - 250 = -154 and 200 + 4 - 150 = 54. The second costs 54 * 1.5 = 81, so a clear upright move
    // shorter than 81 wins.
    xs.push_back(place.x - kGap - box.Max().x);
    xs.push_back(place.Max().x + kGap - box.x);
    ys.push_back(place.y - kGap - box.Max().y);
    ys.push_back(place.Max().y + kGap - box.y);
  }
  xs.push_back(bounds.x - box.x);
  xs.push_back(bounds.Max().x - box.Max().x);
  ys.push_back(bounds.y - box.y);
  ys.push_back(bounds.Max().y - box.Max().y);
  std::optional<Vec2> best;
  float least = 0;
  for (const float x : xs) {
    if (std::abs(x) > reach) continue;
    for (const float y : ys) {
      if (std::abs(y) > reach) continue;
      const float cost = std::hypot(x * kSidewaysCost, y);
      // The cheap test comes first, as clear() may go through the whole of `kept`; of equal costs
      // the first found stays.
      if (best && cost >= least) continue;
      if (!clear({x, y})) continue;
      best = Vec2(x, y);
      least = cost;
    }
  }
  return best;
}

float RoomAlong(Vec2 from, float away, float width, std::span<const Rect> kept, const Rect& bounds) {
  float room = away > 0 ? bounds.Max().y - from.y : from.y - bounds.y;
  for (const Rect& place : kept) {
    if (place.Max().x <= from.x - width / 2 || place.x >= from.x + width / 2) continue;
    // Going up from 100, a place that begins at 300 leaves 200, and 196 once the gap is taken off;
    // one that begins behind `from` gives a negative distance and is passed over.
    const float near = away > 0 ? place.y - from.y : from.y - place.Max().y;
    if (near >= 0) room = std::min(room, near);
  }
  return std::max(0.0f, room - kGap);
}

}  // namespace hall
