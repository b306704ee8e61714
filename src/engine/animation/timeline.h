// What runs behind a `Tween` handle: a stretch of time with a delay, passes and callbacks, which
// can be set to any moment. `Tweens` owns the outermost ones, a sequence those inside it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace hall {

class Timeline : public Tracked {
 public:
  using Filter = std::function<bool(const Timeline&)>;

  Timeline(Tracked& owner, float seconds);

  Ref<Tracked> owner;
  std::optional<Ref<Object>> target;
  float duration;
  float delay = 0;
  int passes = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  bool relative = false;
  bool realTime = false;
  bool keep = false;
  bool paused = false;
  bool backwards = false;
  Action onStart, onUpdate, onLoop, onComplete;

  bool IsAlive() const { return !killed_ && owner && (!target || *target); }
  bool IsMoving() const { return !paused && (backwards ? position_ > 0 : !complete_); }
  bool IsEndless() const { return passes < 0 && duration > 0; }
  // With the delay and all passes.
  double Length() const;

  void Kill() { killed_ = true; }
  virtual void KillIf(const Filter& filter);
  // Whether this one, or one inside it, passes the filter.
  virtual bool Any(const Filter& filter) const { return filter(*this); }

  void Advance(float seconds);
  // Shows the moment `time`, running the callbacks of all that is passed on the way forwards.
  void Seek(double time);
  // Ends it for good if it is complete and not kept.
  void Retire();
  // Goes back to before the start without callbacks.
  void Reset();
  // Gets ready to make the same change again from what it then finds, in an incremental sequence.
  virtual void Carry();

 protected:
  // Once, when the delay is first over.
  virtual void Begin() {}
  // `amount` is eased, and runs from 0 to 1.
  virtual void Show(float amount, int passesBefore) = 0;
  virtual void ShowStart() { Show(0, 0); }
  // Between two passes that run the same way.
  virtual void Wrap() {}

 private:
  void ShowPass(float progress);
  void Call(const Action& action) const;

  double position_ = 0;
  int pass_ = 0;
  bool begun_ = false;
  bool shown_ = false;
  bool complete_ = false;
  bool killed_ = false;
};

// Up to four numbers on their way from what `read` gives at the start to `to`.
class ValueTimeline : public Timeline {
 public:
  using Timeline::Timeline;

  std::function<Vec4()> read;
  std::function<void(Vec4)> write;
  Vec4 to{0};
  bool shortestTurn = false;

  void Carry() override;

 private:
  void Begin() override;
  void Show(float amount, int passesBefore) override;

  Vec4 from_{0};
};

class SequenceTimeline : public Timeline {
 public:
  explicit SequenceTimeline(Tracked& sequenceOwner);

  float lastAppendedAt = 0;

  void Insert(float at, std::unique_ptr<Timeline> timeline);
  void KillIf(const Filter& filter) override;
  bool Any(const Filter& filter) const override;
  void Carry() override;

 private:
  struct Entry {
    float at;
    std::unique_ptr<Timeline> timeline;
  };

  void Show(float amount, int passesBefore) override;
  void ShowStart() override;
  void Wrap() override;
  void CarryEntries();

  std::vector<Entry> entries_;  // In order of their start.
  float shownTime_ = 0;
};

// Steps every running tween once a frame, after the components' updates. One instance, in the registry.
class Tweens : public Tracked {
 public:
  Tweens();

  Tween Start(std::unique_ptr<Timeline> timeline);
  // Gives up a tween to a sequence; null when it is not one of the outermost.
  std::unique_ptr<Timeline> Take(const Tracked* timeline);
  void KillIf(const Timeline::Filter& filter);
  // Whether a live tween, or one inside a live sequence, passes the filter.
  bool Any(const Timeline::Filter& filter) const;
  size_t LiveCount() const;

 private:
  void Step();

  // Entries are removed only at the end of a step, so that callbacks may do anything.
  std::vector<std::unique_ptr<Timeline>> running_;
};

}  // namespace hall
