// Changes a value over time. A `Tween` is a handle: it may be copied, kept or dropped, and does
// nothing once its tween is over.
//
//   Tween::Scale(*this, banner, 1.0f, 0.3f).Ease(Ease::OutBack).OnComplete([this] { Settle(); });
//
// A tween ends silently with its owner or its target, but outlives their deactivation; one made for
// a missing target never runs. It starts from the value that it finds when its delay is over, and
// eases with `OutQuad` unless told otherwise.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/object_arg.h"

namespace hall {

class Timeline;

enum class LoopMode {
  Restart,
  Yoyo,         // Every second pass runs backwards.
  Incremental,  // Each pass goes on from where the last one ended.
};

enum class RotateMode {
  Shortest,
  Beyond360,  // To the very angles given, from those read back as 0 to 360, however many turns that is.
  By,         // Turns by the angles given.
};

struct Shake {
  Vec3 strength{1};
  int vibrato = 10;  // Swings a second.
  bool fadeOut = true;
};

class Tween {
 public:
  static constexpr int kEndless = -1;

  Tween() = default;

  static Tween Move(Tracked& owner, ObjectArg target, Vec3 to, float seconds);
  static Tween MoveX(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween MoveY(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween LocalMove(Tracked& owner, ObjectArg target, Vec3 to, float seconds);
  static Tween LocalMoveX(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween LocalMoveY(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween LocalMoveZ(Tracked& owner, ObjectArg target, float to, float seconds);
  // Leads the local position from where it is found through `waypoints` along a smooth curve (Catmull-Rom,
  // ten pieces between two points) at an even speed along its length; the ease spreads that over time.
  static Tween LocalPath(Tracked& owner, ObjectArg target, std::vector<Vec3> waypoints, float seconds);
  static Tween Scale(Tracked& owner, ObjectArg target, Vec3 to, float seconds);
  static Tween Scale(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween ScaleX(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween ScaleY(Tracked& owner, ObjectArg target, float to, float seconds);
  static Tween Rotate(Tracked& owner, ObjectArg target, Vec3 degrees, float seconds,
                      RotateMode mode = RotateMode::Shortest);
  static Tween LocalRotate(Tracked& owner, ObjectArg target, Vec3 degrees, float seconds,
                           RotateMode mode = RotateMode::Shortest);

  // The alpha of the target's widget or panel, which its children inherit. A target without either
  // is given an empty widget.
  static Tween Fade(Tracked& owner, ObjectArg target, float to, float seconds);
  // The colour of the target's widget or mesh.
  static Tween Tint(Tracked& owner, ObjectArg target, Color to, float seconds);
  // The fill amount of the target's sprite.
  static Tween Fill(Tracked& owner, ObjectArg target, float to, float seconds);

  // Shakes and punches end where they began. A punch swings out to `by`, and back past the start by
  // `elasticity` times as much.
  static Tween ShakePosition(Tracked& owner, ObjectArg target, Shake shake, float seconds);
  static Tween ShakeRotation(Tracked& owner, ObjectArg target, Shake shake, float seconds);
  static Tween ShakeScale(Tracked& owner, ObjectArg target, Shake shake, float seconds);
  static Tween PunchScale(Tracked& owner, ObjectArg target, Vec3 by, float seconds, int vibrato = 10,
                          float elasticity = 1);

  static Tween Value(Tracked& owner, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween Value(Tracked& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
  static Tween Value(Tracked& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);
  // A timer that, unlike a delayed call, falls to `KillAll`.
  static Tween After(Tracked& owner, float seconds, Action action);

  // An empty sequence, which eases linearly. It takes over the tweens put into it, and is filled
  // before it first runs.
  static Tween Sequence(Tracked& owner);
  Tween Append(Tween tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;
  // Starts together with the tween appended last.
  Tween Join(Tween tween) const;
  Tween Insert(float at, Tween tween) const;
  Tween InsertCallback(float at, Action action) const;

  Tween Ease(hall::Ease ease) const;
  Tween Delay(float seconds) const;
  // The number of passes in all, or `kEndless`.
  Tween Loops(int passes, LoopMode mode = LoopMode::Restart) const;
  // The end value counts from the start value.
  Tween Relative() const;
  // Runs on real time rather than on frame time.
  Tween RealTime() const;
  // Survives its end, to be played again, until it is killed.
  Tween Keep() const;
  // Ties a value tween or a sequence to an object, for `KillTarget` and to end with it.
  Tween Target(ObjectArg target) const;

  // Each replaces the earlier one of its kind.
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnLoop(Action action) const;  // After every pass, the last included.
  Tween OnComplete(Action action) const;

  Tween Pause() const;
  void Play() const;
  void PlayForward() const;
  void PlayBackwards() const;
  // Back to the start: `Rewind` waits there, `Restart` plays.
  void Rewind() const;
  void Restart() const;
  // Jumps to the end and runs the completions. An endless tween goes on.
  void Complete() const;
  // Stops where it is, without completions.
  void Kill() const;

  bool IsActive() const;
  bool IsPlaying() const;
  // One pass, without the delay.
  float Duration() const;

  static void KillTarget(ObjectArg target);
  static void KillOwnedBy(const Tracked& owner);
  static void KillAll();
  // A sequence counts as one.
  static size_t LiveCount();

 private:
  friend class Tweens;

  explicit Tween(Timeline& timeline);

  template <class Edit>
  Tween With(Edit edit) const;

  Ref<Tracked> timeline_;
};

}  // namespace hall
