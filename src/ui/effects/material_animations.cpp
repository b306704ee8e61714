/*
 * Animates a drawable's material, frame by frame, along one path: OnUpdate picks the time step,
 * Advance checks that there is something to animate, and Animate does the work of the subclass.
 * Prepare runs once, at creation, and records the starting values that later frames are measured
 * from. One subclass scrolls the texture offset and wraps it round; the other plays curves and a
 * gradient over a set length, and leaves scaling to its own subclasses through ShowScale.
 */
#include "ui/effects/material_animations.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/type.h"

namespace hall {
namespace {

constexpr float kLeastSpeed = 0.0001f;

float ValueAt(const ValueCurve& curve, float t, float otherwise) {
  return curve.empty() ? otherwise : curve.Evaluate(t);
}

// The colours are spaced evenly over t from 0 to 1. With three colours, t = 0.75 gives place 1.5,
// halfway between the second and the third. At t = 1 the upper index is held at the last colour.
// The gradient must not be empty, or size() - 1 would wrap round.
Color ColorAt(const std::vector<Color>& gradient, float t) {
  const float place = t * static_cast<float>(gradient.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(gradient[before], gradient[std::min(before + 1, gradient.size() - 1)],
              place - std::floor(place));
}

// A template writes a curve as a list of {time, value} pairs.
template <class T>
void DescribeCurve(Type<T>& type, std::string_view name, ValueCurve T::* curve) {
  type.Property(
      name, [curve](const T& self) { return (self.*curve).points(); },
      [curve](T& self, std::vector<Vec2> points) { self.*curve = ValueCurve(std::move(points)); });
}

}  // namespace

void MaterialAnimation::ResetAnimation() {
  Rewind();
  SetEnabled(true);
}

void MaterialAnimation::OnCreate() {
  drawable_ = object().GetComponent<Drawable>();
  if (drawable_) Prepare(drawable_->material());
  // With no drawable or no picture there is nothing to animate, so updates are switched off until
  // something enables the component again.
  if (!Target()) SetEnabled(false);
}

void MaterialAnimation::OnUpdate() { Advance(m_bUseSmoothDeltaTime ? Time::SmoothDelta() : Time::Delta()); }

void MaterialAnimation::Advance(float seconds) {
  // The target is looked up on each step, because the picture may go away after creation.
  if (Material* material = Target(); material && !paused_) Animate(*material, seconds);
}

Material* MaterialAnimation::Target() const {
  return drawable_ && drawable_->picture() ? &drawable_->material() : nullptr;
}

void MaterialAnimation::Describe(Type<MaterialAnimation>& type) {
  using Self = MaterialAnimation;
  type.Field("m_bUseSmoothDeltaTime", &Self::m_bUseSmoothDeltaTime)
      .Method("ResetAnimation", &Self::ResetAnimation);
  type.Method("PauseAnimation", &Self::PauseAnimation).Method("ResumeAnimation", &Self::ResumeAnimation);
}

void NcUIAnimation::OnUpdateEffectSpeed(float rate, bool /*runtime*/) {
  // Rates build on each other: 2 and then 0.5 restores the first speed, while a rate of 0 can't be
  // undone by a later call.
  m_fScrollSpeedX *= rate;
  m_fScrollSpeedY *= rate;
}

void NcUIAnimation::Prepare(const Material& material) {
  originalOffset_ = material.offset;
  // The end lies one material scale away from the start, in the direction of travel: from offset 0
  // with scale 1, a negative speed ends at -1.
  endOffset_ =
      material.offset + material.scale * Vec2(m_fScrollSpeedX > 0 ? 1 : -1, m_fScrollSpeedY > 0 ? 1 : -1);
}

void NcUIAnimation::Animate(Material& material, float seconds) {
  const Vec2 speed(m_fScrollSpeedX, m_fScrollSpeedY);
  // The first frame after a fresh start shows the original offset without moving.
  offset_ = std::exchange(fresh_, false) ? originalOffset_ : offset_ + speed * seconds;
  material.offset = offset_;
  for (int axis = 0; axis < 2; ++axis) {
    // The product is positive just beyond the end in the direction of travel, so one test serves
    // both signs. With end 1 and speed 0.5, an offset of 1.02 has passed and goes back to the
    // start on the next step; an axis that barely moves is left alone.
    const bool passed = (offset_[axis] - endOffset_[axis]) * speed[axis] > 0;
    if (std::abs(speed[axis]) > kLeastSpeed && passed) offset_[axis] = originalOffset_[axis];
  }
}

void NcUIAnimation::Describe(Type<NcUIAnimation>& type) {
  using Self = NcUIAnimation;
  type.Base<MaterialAnimation>().Method("OnUpdateEffectSpeed", &Self::OnUpdateEffectSpeed);
  type.Field("m_fScrollSpeedX", &Self::m_fScrollSpeedX).Field("m_fScrollSpeedY", &Self::m_fScrollSpeedY);
}

void EffectController::Prepare(const Material&) { originalScale_ = object().localScale(); }

void EffectController::Animate(Material& material, float seconds) {
  // The step that crosses the end still runs, with t held at 1, so the final state is shown before
  // the animation stops.
  if (m_LoopMode == LoopMode::StopAtEnd && time_ > m_AnimLength) return;
  time_ += seconds;
  // A length of 0 goes straight to the end state and avoids a division by zero.
  float t = m_AnimLength > 0 ? time_ / m_AnimLength : 1;
  if (t > 1 && m_LoopMode == LoopMode::Loop) {
    // With a length of 2 and a time of 2.5, t goes from 1.25 to 0.25 and the time back to 0.5, so
    // the overshoot carries into the next round.
    t -= std::floor(t);
    time_ = m_AnimLength * t;
  }
  t = Clamp01(t);
  // An axis without a curve keeps the offset that the material has now.
  material.offset = {ValueAt(m_OffsetX, t, material.offset.x), ValueAt(m_OffsetY, t, material.offset.y)};
  if (!m_Color.empty()) material.tint = ColorAt(m_Color, t);
  ShowScale(originalScale_, t);
}

void EffectController::Describe(Type<EffectController>& type) {
  using Self = EffectController;
  type.Base<MaterialAnimation>()
      .Field("m_AnimLength", &Self::m_AnimLength)
      .Field("m_LoopMode", &Self::m_LoopMode);
  type.Field("m_Color", &Self::m_Color).Computed("m_CurTime", &Self::m_CurTime);
  DescribeCurve(type, "m_OffsetX", &Self::m_OffsetX);
  DescribeCurve(type, "m_OffsetY", &Self::m_OffsetY);
}

void NcEffectController::ShowScale(Vec3 original, float t) {
  // The curve multiplies the scale recorded at creation, not the current one, so the frames don't
  // compound.
  if (m_EnableScaleCurve) object().SetLocalScale(original * ValueAt(m_Scalar, t, 1));
}

void NcEffectController::Describe(Type<NcEffectController>& type) {
  type.Base<EffectController>().Field("m_EnableScaleCurve", &NcEffectController::m_EnableScaleCurve);
  DescribeCurve(type, "m_Scalar", &NcEffectController::m_Scalar);
}

void NcEffectControllerXY::ShowScale(Vec3 original, float t) {
  // This writes the scale on each step, even with no curves; the factor of 1 then keeps the
  // original size.
  object().SetLocalScale(original * Vec3(ValueAt(m_ScalarX, t, 1), ValueAt(m_ScalarY, t, 1), 1));
}

void NcEffectControllerXY::Describe(Type<NcEffectControllerXY>& type) {
  type.Base<EffectController>();
  DescribeCurve(type, "m_ScalarX", &NcEffectControllerXY::m_ScalarX);
  DescribeCurve(type, "m_ScalarY", &NcEffectControllerXY::m_ScalarY);
}

}  // namespace hall
