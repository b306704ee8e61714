/*
 * `Tweens::Step` moves the live outermost timelines on once a frame. `Advance` turns the frame's
 * seconds into a moment, `Seek` splits that moment into a pass and a share of it, and the virtual
 * `Show` either writes a value or, in a sequence, seeks the entries in turn. Callbacks run in the
 * midst of this and may kill, rewind or start tweens, so `IsAlive` and `shown_` are tested again
 * after them, and a killed tween is only marked until a step ends.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"

namespace hall {
namespace {

// Frame times are rounded, and sixty sixtieths must still make a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

Timeline::Timeline(Tracked& timelineOwner, float seconds)
    : owner(&timelineOwner), duration(seconds > 0 ? seconds : 0) {}

double Timeline::Length() const {
  if (IsEndless()) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * std::max(passes, 1);
}

void Timeline::KillIf(const Filter& filter) {
  if (filter(*this)) Kill();
}

void Timeline::Advance(float seconds) {
  if (!IsMoving()) return;
  Seek(backwards ? std::max(position_ - seconds, 0.0) : position_ + seconds);
  Retire();
}

void Timeline::Retire() {
  if (complete_ && !keep) Kill();
}

void Timeline::Seek(double time) {
  const bool ends = time + kTimeSlack >= Length();
  // A complete one is left alone, so a sequence can seek its finished entries every frame without
  // running their callbacks again.
  if (!IsAlive() || (ends && complete_)) return;
  if (time + kTimeSlack < delay) {
    Reset();
    position_ = std::max(time, 0.0);
    return;
  }
  position_ = ends ? Length() : time;
  complete_ = ends;
  shown_ = true;
  // `onStart` runs before `Begin`, so the start value read there includes what the callback
  // changed.
  if (!std::exchange(begun_, true)) {
    Call(onStart);
    if (IsAlive()) Begin();
  }

  // With no delay, a duration of 2 and three passes, time 5 gives 2.5: pass 2, half done. The end
  // gives pass 2 with a full share, not an empty pass 3. A duration of 0 takes the `ends` branch,
  // so nothing is divided by it.
  const double elapsed = ends ? std::max(passes, 1) : std::max(time - delay, 0.0) / duration;
  const int pass = ends ? std::max(passes, 1) - 1 : static_cast<int>(elapsed);
  // Passes skipped by a long frame are each shown at their end and reported; the last pass of all
  // has its `onLoop` below.
  while (pass_ < pass && shown_ && IsAlive()) {
    ShowPass(1);
    ++pass_;
    Call(onLoop);
    if (loopMode != LoopMode::Yoyo && IsAlive()) Wrap();
  }
  // A callback may have rewound it.
  if (!shown_) return;
  pass_ = pass;
  ShowPass(static_cast<float>(elapsed - pass));
  if (onUpdate && IsAlive()) onUpdate();
  if (complete_) Call(onLoop);
  if (complete_) Call(onComplete);
}

void Timeline::Reset() {
  position_ = 0;
  pass_ = 0;
  complete_ = false;
  if (std::exchange(shown_, false) && IsAlive()) ShowStart();
}

void Timeline::Carry() {
  // With `shown_` cleared first, `Reset` writes nothing and the value stays where it has come to.
  // Clearing `begun_` makes `Begin` run again from there.
  begun_ = shown_ = false;
  Reset();
}

void Timeline::ShowPass(float progress) {
  if (!IsAlive()) return;
  const bool returning = loopMode == LoopMode::Yoyo && pass_ % 2 == 1;
  Show(Eased(ease, returning ? 1 - progress : progress), loopMode == LoopMode::Incremental ? pass_ : 0);
}

void Timeline::Call(const Action& action) const {
  // The action may replace itself, so a copy runs.
  if (action && IsAlive()) Guarded("tween callback", std::function(action));
}

void ValueTimeline::Begin() {
  if (read) from_ = read();
  if (relative) {
    to += from_;
  } else if (shortestTurn) {
    // From 350 to 10, the remainder of -340 is 20, so `to` becomes 370 and the turn goes on
    // upwards instead of back.
    for (int axis = 0; axis < 3; ++axis)
      to[axis] = from_[axis] + std::remainder(to[axis] - from_[axis], 360.0f);
  }
}

void ValueTimeline::Carry() {
  Timeline::Carry();
  // After a move from 2 to 5, `to` becomes 3; if `Begin` then reads 5, it ends at 8.
  to -= from_;
  relative = true;
}

void ValueTimeline::Show(float amount, int passesBefore) {
  const float along = amount + static_cast<float>(passesBefore);
  if (write) write(along == 1 ? to : from_ + (to - from_) * along);
}

SequenceTimeline::SequenceTimeline(Tracked& sequenceOwner) : Timeline(sequenceOwner, 0) {
  ease = Ease::Linear;
}

void SequenceTimeline::Insert(float at, std::unique_ptr<Timeline> timeline) {
  // A sequence has an end, so nothing in it is endless.
  if (timeline->passes < 0) timeline->passes = 1;
  // `Length` is taken now, so a delay or passes set on the entry later do not lengthen the
  // sequence.
  duration = std::max(duration, at + static_cast<float>(timeline->Length()));
  entries_.insert(std::ranges::upper_bound(entries_, at, {}, &Entry::at), {at, std::move(timeline)});
}

void SequenceTimeline::KillIf(const Filter& filter) {
  Timeline::KillIf(filter);
  for (const Entry& entry : entries_) entry.timeline->KillIf(filter);
}

bool SequenceTimeline::Any(const Filter& filter) const {
  return Timeline::Any(filter) ||
         std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.timeline->Any(filter); });
}

// The later of two tweens of one value has the last word going forwards, the earlier going back.
void SequenceTimeline::Show(float amount, int /*passesBefore*/) {
  const float time = amount * duration;
  const bool forwards = time >= std::exchange(shownTime_, time);
  // A callback that seeks the sequence elsewhere changes `shownTime_`, which ends this outdated
  // round.
  for (size_t step = 0; step < entries_.size() && IsAlive() && shownTime_ == time; ++step) {
    const Entry& entry = entries_[forwards ? step : entries_.size() - 1 - step];
    // Negative before the entry's start, where `Seek` resets the entry; this is how going back
    // undoes it.
    const double local = static_cast<double>(time) - entry.at;
    entry.timeline->Seek(amount == 1 ? entry.timeline->Length() : local);
  }
}

void SequenceTimeline::ShowStart() {
  shownTime_ = 0;
  for (const Entry& entry : entries_ | std::views::reverse) entry.timeline->Reset();
}

void SequenceTimeline::Wrap() {
  if (loopMode == LoopMode::Incremental) {
    CarryEntries();
  } else {
    ShowStart();
  }
}

void SequenceTimeline::Carry() {
  Timeline::Carry();
  CarryEntries();
}

void SequenceTimeline::CarryEntries() {
  shownTime_ = 0;
  for (const Entry& entry : entries_) entry.timeline->Carry();
}

Tweens::Tweens() {
  The<World>().updated.Add(*this, [this] { Step(); });
}

Tween Tweens::Start(std::unique_ptr<Timeline> timeline) {
  return Tween(*running_.emplace_back(std::move(timeline)));
}

std::unique_ptr<Timeline> Tweens::Take(const Tracked* timeline) {
  for (std::unique_ptr<Timeline>& entry : running_ | std::views::reverse) {
    // Leaves a null in the list instead of erasing, since a step may be going through it by index.
    if (entry && entry.get() == timeline) return std::move(entry);
  }
  return nullptr;
}

void Tweens::KillIf(const Timeline::Filter& filter) {
  for (const auto& timeline : running_) {
    if (timeline) timeline->KillIf(filter);
  }
}

bool Tweens::Any(const Timeline::Filter& filter) const {
  return std::ranges::any_of(running_, [&](const auto& timeline) {
    return timeline && timeline->IsAlive() && timeline->Any(filter);
  });
}

size_t Tweens::LiveCount() const {
  return std::ranges::count_if(running_,
                               [](const auto& timeline) { return timeline && timeline->IsAlive(); });
}

void Tweens::Step() {
  // Tweens that a callback starts have their first step in the next frame.
  const float frame = Time::Delta(), real = Time::RealDelta();
  // By index, since a tween started in a callback may make the vector move its entries.
  for (size_t index = 0, count = running_.size(); index < count; ++index) {
    Timeline* timeline = running_[index].get();
    if (!timeline || !timeline->IsAlive()) continue;
    const float seconds = timeline->realTime ? real : frame;
    if (!Guarded("tween", [&] { timeline->Advance(seconds); })) timeline->Kill();
  }
  std::erase_if(running_, [](const auto& timeline) { return !timeline || !timeline->IsAlive(); });
}

}  // namespace hall
