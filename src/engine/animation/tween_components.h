// Tweens that a template carries: each moves one value of its own object between `from` and `to`.
// One runs while it is enabled, so an enabled one starts by itself, and disables itself at its end.
#pragma once

#include <functional>

#include "engine/animation/curve.h"
#include "engine/animation/ease.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hall {

class TweenComponent : public Component {
 public:
  enum class Style { Once, Loop, PingPong };

  float duration = 1;
  float delay = 0;  // Counts from each enabling or reset.
  Ease ease = Ease::Linear;
  ValueCurve curve;  // From 0 to 1 in time; when it has points it takes the place of `ease`.
  Style style = Style::Once;
  Event<> onFinish;

  // Replaces the finish action, which runs at every end, forwards and in reverse.
  void SetOnFinished(Tracked& owner, Action action);
  void ClearOnFinished() { onFinish.Clear(); }

  // These go on from where it stands: one that is at the end already lands there at once.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  // Shows `from`, and neither starts nor stops it.
  void ResetToBeginning();
  // Resets, then plays forward.
  void Restart();

  // From 0 at `from` to 1 at `to`, before easing. Setting it shows that moment.
  float progress() const { return progress_; }
  void SetProgress(float progress);

  static void Describe(Type<TweenComponent>& type);

 protected:
  virtual void Show(float amount) = 0;

  void OnStart() override { SetProgress(progress_); }
  void OnUpdate() override;
  void OnDisable() override { waited_ = 0; }

 private:
  float progress_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

class PositionTween : public TweenComponent {
 public:
  Vec3 from{0}, to{0};
  bool worldSpace = false;

  static void Describe(Type<PositionTween>& type);

 protected:
  void Show(float amount) override;
};

// Through all the angles between the two, in local degrees: from 0 to 720 is two turns.
class RotationTween : public TweenComponent {
 public:
  Vec3 from{0}, to{0};

  static void Describe(Type<RotationTween>& type);

 protected:
  void Show(float amount) override;
};

class ScaleTween : public TweenComponent {
 public:
  Vec3 from{1}, to{1};

  static void Describe(Type<ScaleTween>& type);

 protected:
  void Show(float amount) override;
};

class AlphaTween : public TweenComponent {
 public:
  float from = 1, to = 1;

  static void Describe(Type<AlphaTween>& type);

 protected:
  void Show(float amount) override;
};

class ColorTween : public TweenComponent {
 public:
  Color from{1, 1, 1, 1}, to{1, 1, 1, 1};

  static void Describe(Type<ColorTween>& type);

 protected:
  void Show(float amount) override;
};

// The tween of that kind on the object, added at rest when it has none, for code that fills it in and plays
// it.
template <class T>
T& RestingTween(Object& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  T& added = object.AddComponent<T>();
  added.SetEnabled(false);
  return added;
}

}  // namespace hall
