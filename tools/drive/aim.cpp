#include "tools/drive/aim.h"

#include <fmt/format.h>

#include <array>
#include <limits>

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/slides.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

namespace hall::drive {
namespace {

// As shares of the collider's size from its middle: the middle first, then whatever may stick out from a
// cover.
constexpr float kOff = 0.4f;
constexpr Vec2 kSpots[] = {{0, 0},        {-kOff, 0},   {kOff, 0},      {0, kOff},    {0, -kOff},
                           {-kOff, kOff}, {kOff, kOff}, {-kOff, -kOff}, {kOff, -kOff}};

const BoxCollider* ColliderFor(const Object& object) {
  if (const BoxCollider* own = object.GetComponent<BoxCollider>()) return own;
  for (const BoxCollider* below : object.GetComponentsInChildren<BoxCollider>()) {
    if (below->IsRunning()) return below;
  }
  const BoxCollider* above = object.GetComponentInParent<BoxCollider>();
  return above && above->object().GetComponent<InputHandler>() ? above : nullptr;
}

bool IsDisabled(const BoxCollider& collider) {
  return !collider.enabled() || std::ranges::any_of(collider.object().GetComponents<InputHandler>(),
                                                    [](const InputHandler* handler) {
                                                      return handler->IsRunning() && handler->RefusesTaps();
                                                    });
}

std::vector<Vec2> PointsOnScreen(const Object& object, const BoxCollider& collider, const Camera& camera) {
  // A row that takes no touches itself is touched where it stands, not wherever its list is.
  const Object& owner = collider.object();
  if (&owner != &object && object.IsWithin(owner) && owner.GetComponent<ScrollView>()) {
    return {The<Input>().ScreenPointOf(object)};
  }
  const Box box = collider.LocalBox();
  const Vec2 screen = The<Screen>().size();
  std::vector<Vec2> points;
  for (const Vec2 spot : kSpots) {
    const Vec2 point(
        camera.WorldToScreenPoint(collider.object().TransformPoint(box.center + box.size * Vec3(spot, 0))));
    if (point.x >= 0 && point.y >= 0 && point.x < screen.x && point.y < screen.y) points.push_back(point);
  }
  return points;
}

Aim Blocked(const Object& object, std::string_view why) {
  return {.obstacle = fmt::format("{} {}", object.Path(), why)};
}

// Where a widget lies on the screen; a text, only where it is printed.
std::optional<Rect> ScreenRect(const Widget& widget) {
  const Camera* camera = Camera::For(widget.object());
  if (!camera || !widget.IsVisible()) return std::nullopt;
  Rect local = widget.LocalRect();
  if (const auto* label = dynamic_cast<const Label*>(&widget)) {
    if (label->PlainText().empty()) return std::nullopt;
    const Vec2 printed = glm::min(label->PrintedSize(), local.Size());
    const Vec2 corner = local.Min() + (local.Size() - printed) * PivotOffset(label->alignment());
    local = {corner.x, corner.y, printed.x, printed.y};
  }
  if (local.width <= 0 || local.height <= 0) return std::nullopt;
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2 corner :
       {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
    const Vec2 point(camera->WorldToScreenPoint(widget.object().TransformPoint(Vec3(corner, 0))));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::Between(low, high);
}

// A control is covered where a cover hides its middle or a quarter of it; one larger, such as a window's
// frame or a room's picture, is ground that a cover may lie on.
bool Hides(const Rect& cover, const Rect& control) {
  const Vec2 overlap =
      glm::max(glm::min(cover.Max(), control.Max()) - glm::max(cover.Min(), control.Min()), Vec2(0));
  return cover.Contains(control.Centre()) || overlap.x * overlap.y > control.width * control.height / 4;
}

}  // namespace

std::optional<Rect> ExtentOnScreen(const Object& object, bool glows) {
  std::optional<Rect> extent;
  for (const Widget* part : object.GetComponentsInChildren<Widget>()) {
    if (!glows && part->material().additive) continue;
    const std::optional<Rect> rect = ScreenRect(*part);
    if (!rect) continue;
    extent = extent ? extent->Union(*rect) : *rect;
  }
  return extent;
}

std::vector<std::string> CoveredBy(const Object& cover, const Object& scope) {
  const std::optional<Rect> covering = ExtentOnScreen(cover, true);
  std::vector<std::string> covered;
  if (!covering) return covered;
  for (const Widget* widget : scope.GetComponentsInChildren<Widget>()) {
    if (widget->object().IsWithin(cover)) continue;
    const bool text = dynamic_cast<const Label*>(widget) != nullptr;
    const bool control =
        widget->object().GetComponent<BoxCollider>() && widget->object().GetComponent<InputHandler>();
    if (!text && !control) continue;
    const std::optional<Rect> rect = ScreenRect(*widget);
    if (!rect || !rect->Overlaps(*covering) || (!text && !Hides(*covering, *rect))) continue;
    covered.push_back(widget->object().Path());
  }
  return covered;
}

std::vector<std::string> WordsUnderSparks(const Object& sparks, const Object& scope) {
  struct Star {
    Rect reach;
    const Object* system;
  };
  std::vector<Star> stars;
  for (ParticleSystem* system : sparks.GetComponentsInChildren<ParticleSystem>()) {
    if (!system->enabled() || !system->object().activeInHierarchy() || system->alpha() <= 0) continue;
    const Camera* camera = Camera::For(system->object());
    if (!camera || system->ParticleCount() == 0) continue;
    // The quads as the next frame draws them, one a star: bottom left, top left, top right, bottom right.
    const std::vector<Vertex>& corners = system->geometry().vertices;
    for (size_t first = 0; first + 4 <= corners.size(); first += 4) {
      if (corners[first].color.a == 0) continue;
      std::array<Vec2, 4> on{};
      for (size_t i = 0; i < on.size(); ++i) {
        const Vec3 at = corners[first + i].position;
        on[i] = Vec2(
            camera->WorldToScreenPoint(system->InWorldSpace() ? at : system->object().TransformPoint(at)));
      }
      const Vec2 middle = (on[0] + on[1] + on[2] + on[3]) / 4.0f;
      const float reach = std::max(glm::length(on[1] - on[0]), glm::length(on[2] - on[1])) / 2;
      stars.push_back({Rect::Between(middle - Vec2(reach), middle + Vec2(reach)), &system->object()});
    }
  }
  std::vector<std::string> covered;
  for (const Label* label : scope.GetComponentsInChildren<Label>()) {
    if (!label->IsRunning()) continue;
    const std::optional<Rect> printed = ScreenRect(*label);
    if (!printed) continue;
    for (const Star& star : stars) {
      // A star drawn beneath the words, as a background's, shows only around them.
      if (!star.reach.Overlaps(*printed) || !DrawnAbove(*star.system, label->object())) continue;
      covered.push_back(fmt::format("{} \"{}\" under a star at ({:.0f}, {:.0f})", label->object().Path(),
                                    label->PlainText(), star.reach.Centre().x, star.reach.Centre().y));
      break;
    }
  }
  return covered;
}

Aim AimAt(const Object& object) {
  const BoxCollider* collider = ColliderFor(object);
  if (!collider) return Blocked(object, "takes no touches");
  const Object& target = collider->object();
  if (IsDisabled(*collider)) return Blocked(target, "is disabled");
  // A press would be spent on it, as on anything that slides or that no frame has shown yet.
  if (The<Slides>().Unsettled(target)) return Blocked(target, "is sliding");
  const Camera* camera = Camera::For(target);
  if (!camera) return Blocked(target, "is seen by no camera");
  const std::vector<Vec2> points = PointsOnScreen(object, *collider, *camera);
  if (points.empty()) return Blocked(target, "is off the screen");

  const Input& input = The<Input>();
  for (const Vec2 point : points) {
    if (input.TopAt(point) == &target) return {point};
  }
  const Object* top = input.TopAt(points.front());
  // A list is touched through its own rows.
  if (top && top->IsWithin(target)) return {points.front()};
  if (std::ranges::count(input.AllAt(points.front()), &target) == 0)
    return Blocked(target, "is clipped or has no size");
  return Blocked(target, "is covered by " + top->Path());
}

std::optional<Stroke> StrokeTowards(const Object& object) {
  const ScrollView* list = object.parent() ? object.parent()->GetComponentInParent<ScrollView>() : nullptr;
  const Camera* camera = Camera::For(object);
  if (!list || !camera) return std::nullopt;
  const Box box = list->object().Get<BoxCollider>().LocalBox();
  const Vec2 middle = The<Input>().ScreenPointOf(list->object());
  const Vec2 corner(camera->WorldToScreenPoint(list->object().TransformPoint(box.center + box.size * kOff)));
  const Vec2 longest = glm::abs(corner - middle) * 2.0f;
  const Vec2 way = glm::clamp(middle - The<Input>().ScreenPointOf(object), -longest, longest);
  // Along the side on which the object lies further out, since a list may refuse a drag across its direction.
  const Vec2 share = glm::abs(way) / longest;
  const Vec2 by = share.x > share.y ? Vec2(way.x, 0) : Vec2(0, way.y);
  return Stroke{middle - by / 2.0f, by};
}

}  // namespace hall::drive
