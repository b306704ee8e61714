/*
 * Drives the component tweens frame by frame and writes the value between `from` and `to` to the
 * object that carries them. `OnUpdate` turns frame time into a new progress, `SetProgress` clamps
 * and eases it, and the subclass's `Show` blends its two ends by that amount and writes the result
 * through a channel. `Play` starts a run by enabling the component, and the end of a `Once` run
 * disables it.
 */
#include "engine/animation/tween_components.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/channel.h"
#include "engine/base/type.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace hall {
namespace {

// Frame times are rounded, and their sum must still reach the end on time.
constexpr float kProgressSlack = 1e-5f;

// The ends are registered here for each subclass, as their type differs and the base class has
// none.
template <class T>
void DescribeRange(Type<T>& type) {
  type.template Base<TweenComponent>();
  type.Field("from", &T::from);
  type.Field("to", &T::to);
}

}  // namespace

void TweenComponent::SetOnFinished(Tracked& owner, Action action) { onFinish.Set(owner, std::move(action)); }

// Leaves `waited_` alone, so turning round in mid-run does not wait out the delay again.
void TweenComponent::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
  SetProgress(progress_);
}

void TweenComponent::ResetToBeginning() {
  forward_ = true;
  waited_ = 0;
  SetProgress(0);
}

void TweenComponent::Restart() {
  ResetToBeginning();
  PlayForward();
}

void TweenComponent::SetProgress(float progress) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  // Only the progress is clamped, not the eased amount that `Show` receives.
  Show(curve.empty() ? Eased(ease, progress_) : curve.Evaluate(progress_));
}

void TweenComponent::OnUpdate() {
  float seconds = Time::Delta();
  if (waited_ < delay) {
    waited_ += seconds;
    if (waited_ < delay) return;
    // What the frame has beyond the delay is already played: with a delay of 0.5 and a wait that
    // goes from 0.48 to 0.52, 0.02 seconds count.
    seconds = waited_ - delay;
  }
  // Counted in the direction of play, so that 1 is always the end ahead.
  float along = (forward_ ? progress_ : 1 - progress_) + (duration > 0 ? seconds / duration : 1);
  const bool ends = style == Style::Once && along >= 1 - kProgressSlack;
  if (ends) {
    along = 1;
  } else if (along >= 1) {
    // An odd number of finished passes turns the direction and an even one keeps it. Playing
    // forwards, 1.25 turns round and leaves 0.25 of the way back, shown as progress 0.75; 2.25
    // keeps its direction.
    if (style == Style::PingPong && std::fmod(along, 2.0f) >= 1) forward_ = !forward_;
    along -= std::floor(along);
  }
  SetProgress(forward_ ? along : 1 - along);
  if (!ends) return;
  // Disabled before the event, so that a finish action can play the tween again without being
  // undone here.
  SetEnabled(false);
  onFinish.Emit();
}

void PositionTween::Show(float amount) {
  (worldSpace ? Channel::kPosition : Channel::kLocalPosition)
      .write(object(), {glm::mix(from, to, amount), 0});
}

void RotationTween::Show(float amount) {
  Channel::kLocalRotation.write(object(), {glm::mix(from, to, amount), 0});
}

void ScaleTween::Show(float amount) { Channel::kScale.write(object(), {glm::mix(from, to, amount), 0}); }

void AlphaTween::Show(float amount) { Channel::kAlpha.write(object(), Vec4(glm::mix(from, to, amount))); }

void ColorTween::Show(float amount) { Channel::kColor.write(object(), ToVec4(Lerp(from, to, amount))); }

void TweenComponent::Describe(Type<TweenComponent>& type) {
  type.Field("duration", &TweenComponent::duration);
  type.Field("delay", &TweenComponent::delay);
  type.Field("ease", &TweenComponent::ease);
  type.Property(
      "curve", [](const TweenComponent& tween) { return tween.curve.points(); },
      [](TweenComponent& tween, std::vector<Vec2> points) { tween.curve = ValueCurve(std::move(points)); });
  type.Field("style", &TweenComponent::style);
  type.Field("onFinish", &TweenComponent::onFinish);
  type.Method("PlayForward", &TweenComponent::PlayForward);
  type.Method("PlayReverse", &TweenComponent::PlayReverse);
  type.Method("Play", &TweenComponent::Play);
  type.Method("ResetToBeginning", &TweenComponent::ResetToBeginning);
  type.Method("Restart", &TweenComponent::Restart);
  type.Method("SetProgress", &TweenComponent::SetProgress);
}

void PositionTween::Describe(Type<PositionTween>& type) {
  DescribeRange(type);
  type.Field("worldSpace", &PositionTween::worldSpace);
}

void RotationTween::Describe(Type<RotationTween>& type) { DescribeRange(type); }

void ScaleTween::Describe(Type<ScaleTween>& type) { DescribeRange(type); }

void AlphaTween::Describe(Type<AlphaTween>& type) { DescribeRange(type); }

void ColorTween::Describe(Type<ColorTween>& type) { DescribeRange(type); }

}  // namespace hall
