/*
 * Clamps a value to 0 to 1, hands it to the sprite as its fill amount and puts the thumb at the
 * matching point of a line. FindTrack supplies that line to both PlaceThumb and Follow, so pointer
 * and thumb agree on where a value lies. Changes go through SetValueSilently, and SetValue adds
 * the event.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/scene/object.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/sprite.h"

namespace hall {

void ProgressBar::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  // Compared after clamping and snapping, so a drag that stays on one stop emits nothing.
  if (value_ != before) onChange.Emit(value_);
}

void ProgressBar::SetValueSilently(float value) {
  // Written so that 0 out of 0 shows as empty.
  value_ = value > 0 ? std::min(value, 1.0f) : 0;
  // With 5 steps, 0.6 becomes 2.4, rounds to 2 and ends as 0.5. A single step would divide by
  // zero.
  if (steps > 1) value_ = std::round(value_ * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
  Show();
}

ProgressBar::Track ProgressBar::FindTrack() const {
  const Widget* widget = fill ? fill.get() : object().GetComponent<Widget>();
  if (!widget) return {};
  const Bounds area = Bounds::Of(widget->LocalRect());
  const bool vertical = fill && fill->fill() == Sprite::Fill::Vertical;
  Vec2 half = area.Size() * (vertical ? Vec2(0, 0.5f) : Vec2(0.5f, 0));
  // Negated, the line starts at the right or the top.
  if (fill && fill->fillInverted()) half = -half;
  return {widget, area.Center() - half, area.Center() + half};
}

void ProgressBar::Show() {
  if (fill) {
    fill->SetMode(Sprite::Mode::Filled);
    fill->SetFillAmount(value_);
  }
  PlaceThumb();
}

void ProgressBar::PlaceThumb() {
  const Track track = thumb ? FindTrack() : Track{};
  if (!track.widget) return;
  const Object& space = track.widget->object();
  // In a window that is scaled to nothing, a world position says nothing.
  if (glm::determinant(space.LocalToWorld()) == 0) return;
  thumb->SetPosition(space.TransformPoint(Vec3(glm::mix(track.start, track.end, value_), 0)));
}

void Slider::OnCreate() {
  ProgressBar::OnCreate();
  BoxCollider::Ensure(object());
  if (thumb) BoxCollider::Ensure(*thumb);
}

void Slider::Follow(const Pointer& pointer) {
  const Track track = FindTrack();
  if (!interactable || !track.widget || track.start == track.end) return;
  const Vec2 line = track.end - track.start;
  // Only the distance along the line counts: from -100 to 100, a pointer at x 50 gives 150 * 200 /
  // 40000, or 0.75. SetValue clamps what lies past the ends.
  SetValue(glm::dot(pointer.LocalPosition(track.widget->object()) - track.start, line) /
           glm::dot(line, line));
}

void ProgressBar::Describe(Type<ProgressBar>& type) {
  type.Field("fill", &ProgressBar::fill);
  type.Field("thumb", &ProgressBar::thumb);
  type.Field("steps", &ProgressBar::steps);
  // Loaded before the handlers, which so do not hear the first value.
  type.Property("value", &ProgressBar::value, &ProgressBar::SetValue);
  type.Field("onChange", &ProgressBar::onChange);
  type.Method("SetValueSilently", &ProgressBar::SetValueSilently);
}

void Slider::Describe(Type<Slider>& type) {
  type.Base<ProgressBar>();
  type.Field("interactable", &Slider::interactable);
}

}  // namespace hall
