// The handle's own operations: settings, control and sequences.
#include "engine/animation/tween.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/animation/timeline.h"
#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/scene/object.h"

namespace hall {
namespace {

// Null for an empty handle and for a tween that is dead but not yet removed, so operations on
// either do nothing.
Timeline* Live(const Ref<Tracked>& ref) {
  auto* timeline = static_cast<Timeline*>(ref.get());
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

SequenceTimeline* LiveSequence(const Ref<Tracked>& ref) {
  Timeline* timeline = Live(ref);
  auto* sequence = dynamic_cast<SequenceTimeline*>(timeline);
  if (timeline && !sequence) ReportFault("only a sequence can hold other tweens");
  return sequence;
}

void Run(Timeline& timeline, bool backwards) {
  timeline.backwards = backwards;
  timeline.paused = false;
}

}  // namespace

Tween::Tween(Timeline& timeline) : timeline_(&timeline) {}

// Settings and controls go through here. On a dead tween the edit is skipped and the handle still
// comes back, so a chain of calls needs no checks.
template <class Edit>
Tween Tween::With(Edit edit) const {
  // The edit may run callbacks that destroy whatever holds this handle.
  const Tween self = *this;
  if (Timeline* timeline = Live(timeline_)) edit(*timeline);
  return self;
}

// Moves nothing, having neither `read` nor `write`: it only lets the time pass and then completes.
// Even with 0 seconds, the action does not run within this call.
Tween Tween::After(Tracked& owner, float seconds, Action action) {
  return The<Tweens>().Start(std::make_unique<ValueTimeline>(owner, seconds)).OnComplete(std::move(action));
}

Tween Tween::Sequence(Tracked& owner) {
  return The<Tweens>().Start(std::make_unique<SequenceTimeline>(owner));
}

Tween Tween::Append(Tween tween) const {
  // Must be set before the insertion lengthens the sequence. In one of 2 seconds, an appended
  // tween of 1 second starts at 2 and makes it 3; a `Join` after that starts at 2 as well.
  if (SequenceTimeline* sequence = LiveSequence(timeline_)) sequence->lastAppendedAt = sequence->duration;
  return Join(tween);
}

Tween Tween::AppendInterval(float seconds) const {
  // `After` starts an outermost tween, which `Insert` then takes over for the sequence.
  return With([&](Timeline& t) { Append(After(*t.owner, seconds, nullptr)); });
}

Tween Tween::AppendCallback(Action action) const {
  return With([&](Timeline& t) { Append(After(*t.owner, 0, std::move(action))); });
}

Tween Tween::Join(Tween tween) const {
  const SequenceTimeline* sequence = LiveSequence(timeline_);
  return sequence ? Insert(sequence->lastAppendedAt, tween) : *this;
}

Tween Tween::Insert(float at, Tween tween) const {
  SequenceTimeline* sequence = LiveSequence(timeline_);
  if (!sequence || tween.timeline_.get() == sequence) return *this;
  // `Take` gives null for a tween that is already inside a sequence, and then nothing changes.
  // Only the ownership moves, so handles to the tween go on working.
  if (auto taken = The<Tweens>().Take(tween.timeline_.get()))
    sequence->Insert(std::max(at, 0.0f), std::move(taken));
  return *this;
}

Tween Tween::InsertCallback(float at, Action action) const {
  return With([&](Timeline& t) { Insert(at, After(*t.owner, 0, std::move(action))); });
}

Tween Tween::Ease(hall::Ease ease) const {
  return With([&](Timeline& t) { t.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
  return With([&](Timeline& t) { t.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int passes, LoopMode mode) const {
  return With([&](Timeline& t) {
    // Below 0 is endless if the duration is above 0; 0 counts as one pass.
    t.passes = passes;
    t.loopMode = mode;
  });
}

Tween Tween::Relative() const {
  return With([](Timeline& t) { t.relative = true; });
}

Tween Tween::RealTime() const {
  return With([](Timeline& t) { t.realTime = true; });
}

Tween Tween::Keep() const {
  return With([](Timeline& t) { t.keep = true; });
}

Tween Tween::Target(ObjectArg target) const {
  // From now on the tween is alive only while this object is, besides its owner.
  return With([&](Timeline& t) { t.target = Ref<Object>(target.get()); });
}

Tween Tween::OnStart(Action action) const {
  return With([&](Timeline& t) { t.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
  return With([&](Timeline& t) { t.onUpdate = std::move(action); });
}

Tween Tween::OnLoop(Action action) const {
  return With([&](Timeline& t) { t.onLoop = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
  return With([&](Timeline& t) { t.onComplete = std::move(action); });
}

Tween Tween::Pause() const {
  return With([](Timeline& t) { t.paused = true; });
}

void Tween::Play() const {
  With([](Timeline& t) { t.paused = false; });
}

void Tween::PlayForward() const {
  With([](Timeline& t) { Run(t, false); });
}

void Tween::PlayBackwards() const {
  // Arriving at the start does not end a tween as completion does. One that has completed can go
  // back only with `Keep`, since otherwise `Retire` has killed it.
  With([](Timeline& t) { Run(t, true); });
}

void Tween::Rewind() const {
  Pause().With([](Timeline& t) { t.Reset(); });
}

void Tween::Restart() const {
  // `Reset` leaves `begun_` as it is, so a tween that had begun runs again from the start value it
  // first read, without another `onStart`. The delay passes again.
  With([](Timeline& t) { t.Reset(); }).PlayForward();
}

void Tween::Complete() const {
  With([](Timeline& t) {
    if (t.IsEndless()) return;
    // `Seek` runs the callbacks passed on the way but does not end the tween, so `Retire` follows.
    t.Seek(t.Length());
    t.Retire();
  });
}

void Tween::Kill() const {
  With([](Timeline& t) { t.Kill(); });
}

bool Tween::IsActive() const { return Live(timeline_) != nullptr; }

bool Tween::IsPlaying() const { return IsActive() && Live(timeline_)->IsMoving(); }

float Tween::Duration() const { return IsActive() ? Live(timeline_)->duration : 0; }

void Tween::KillTarget(ObjectArg target) {
  // Reaches into sequences too, where an entry is matched by its own target, not by its
  // sequence's.
  The<Tweens>().KillIf([&](const Timeline& t) { return t.target && t.target->get() == target.get(); });
}

void Tween::KillOwnedBy(const Tracked& owner) {
  The<Tweens>().KillIf([&](const Timeline& t) { return t.owner.get() == &owner; });
}

void Tween::KillAll() {
  The<Tweens>().KillIf([](const Timeline&) { return true; });
}

size_t Tween::LiveCount() { return The<Tweens>().LiveCount(); }

}  // namespace hall
