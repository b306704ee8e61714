/*
 * Turns elapsed time into progress and plays actions one after another. An interval's Step adds
 * the scaled time and hands the progress to Update, where subclasses set their outputs. A sequence
 * passes it on to a seam, which picks the part that it falls in, starts that part on a change and
 * returns it, so that its outputs can be copied.
 */
#include "games/fishing/common/actions/action.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hall {

void CFAction::HeadAlong(Vec2 vector) {
  if (vector.x == 0 && vector.y == 0) return;
  // The sign is put on afterwards, so that a y of -0 counts as 0 and a heading straight to the
  // left is pi, not -pi.
  const float turn = std::atan2(std::abs(vector.y), vector.x);
  angle = vector.y < 0 ? -turn : turn;
}

void CFActionInterval::Step(float dt) {
  elapsed += playSpeed * dt;
  Update(ProgressAt(elapsed));
}

float CFActionInterval::ProgressAt(float seconds) const {
  // Over 2 seconds, 0.5 gives 0.25 and -0.5 gives -0.25. No duration gives 1 at once; an infinite
  // one stays at 0.
  return duration > 0 && seconds < duration ? seconds / duration : 1;
}

void CFActionFunc::Start() {
  if (callback_) callback_();
}

CFActionFunc1::CFActionFunc1(std::function<void(float)> callback)
    : CFActionFunc([this, callback = std::move(callback)] {
        // Read when the action starts, so a play speed set after construction counts.
        if (callback) callback(playSpeed);
      }) {}

CFActionFunc2::CFActionFunc2(std::function<void(float, int)> callback)
    : CFActionFunc([this, callback = std::move(callback)] {
        if (callback) callback(playSpeed, tag());
      }) {}

float CFActionSequence::Seam::Measure() {
  const float duration = parts[0]->duration + parts[1]->duration;
  // Parts of 1 and 3 seconds split at 0.25. Two without duration split at 1, the progress that
  // they get, so one update runs both.
  split = duration > 0 ? parts[0]->duration / duration : 1;
  return duration;
}

void CFActionSequence::Seam::Stop() const {
  for (const Part& part : parts) part->Stop();
}

CFActionFinitTime& CFActionSequence::Seam::Update(float t) {
  const bool second = t >= split;
  CFActionFinitTime& part = *parts[second ? 1 : 0];
  // A step that jumps over the first part still starts it here; the next line finishes and stops
  // it.
  if (second && !current) Enter(*parts[0]);
  if (&part != current) Enter(part);
  const float share = second ? 1 - split : split;
  // With a split of 0.25, a progress of 0.5 is (0.5 - 0.25) / 0.75, a third of the second part.
  part.Update(share > 0 ? (second ? t - split : t) / share : 1);
  return part;
}

Vec2 CFActionSequence::Seam::FishMoveTo(float ahead, Vec2 otherwise) const {
  const auto* path = dynamic_cast<const CFActionInterval*>(current);
  return path ? path->FishMoveTo(subElapsed + ahead) : otherwise;
}

void CFActionSequence::Seam::Enter(CFActionFinitTime& part) {
  if (current) {
    current->Update(1);
    current->Stop();
  }
  current = &part;
  subElapsed = 0;
  part.Start();
}

// A seam of a longer sequence, nested in the first part of the next. Only the sequence is stepped.
class CFActionSequence::CFSequence : public CFActionInterval {
 public:
  CFSequence(Part first, Part second) : CFActionInterval(0), seam_(std::move(first), std::move(second)) {
    duration = seam_.Measure();
    CopyOutputs(*seam_.parts[0]);
  }

  void Start() override {
    elapsed = 0;
    seam_.current = nullptr;
    duration = seam_.Measure();
  }
  void Stop() override { seam_.Stop(); }
  void Update(float t) override { CopyOutputs(seam_.Update(t)); }
  Vec2 FishMoveTo(float ahead) const override { return seam_.FishMoveTo(ahead, position); }

 private:
  Seam seam_;
};

// The first parts of a longer sequence, nested, with the last.
CFActionSequence::Seam CFActionSequence::LastSeam(const std::vector<Part>& actions) {
  const auto end = std::ranges::find(actions, nullptr);
  if (end - actions.begin() < 2) throw std::invalid_argument("a sequence needs two actions");
  Part first = actions[0];
  // Actions a, b, c and d become ((a, b), c) and d; two alone need no nesting.
  for (auto next = actions.begin() + 1; next + 1 != end; ++next)
    first = std::make_shared<CFSequence>(first, *next);
  return {first, *(end - 1)};
}

CFActionSequence::CFActionSequence(const std::vector<Part>& actions)
    : CFActionInterval(0), seam_(LastSeam(actions)) {
  duration = seam_.Measure();
  CopyOutputs(*seam_.parts[0]);
}

// The seam's own measure is taken again, as a nested one's is when it starts; the whole keeps its
// duration.
void CFActionSequence::Start() {
  elapsed = 0;
  // Without a current part, the next Update starts the first one afresh.
  seam_.current = nullptr;
  seam_.Measure();
}

void CFActionSequence::Step(float dt) {
  // Added before the update, because entering a part there sets it back to 0.
  seam_.subElapsed += dt;
  CFActionInterval::Step(dt);
}

void CFActionSequence::Update(float t) { CopyOutputs(seam_.Update(t)); }

void CFActionRepeatForever::Step(float dt) {
  action_->Step(dt);
  if (!action_->IsDone()) return;
  action_->Stop();
  action_->Start();
}

}  // namespace hall
