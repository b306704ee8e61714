#include "games/fishing/common/actions/action.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hall {

void CFAction::HeadAlong(Vec2 vector) {
  if (vector.x == 0 && vector.y == 0) return;
  const float turn = std::atan2(std::abs(vector.y), vector.x);
  angle = vector.y < 0 ? -turn : turn;
}

void CFActionInterval::Step(float dt) {
  elapsed += playSpeed * dt;
  Update(ProgressAt(elapsed));
}

float CFActionInterval::ProgressAt(float seconds) const {
  return duration > 0 && seconds < duration ? seconds / duration : 1;
}

void CFActionFunc::Start() {
  if (callback_) callback_();
}

CFActionFunc1::CFActionFunc1(std::function<void(float)> callback)
    : CFActionFunc([this, callback = std::move(callback)] {
        if (callback) callback(playSpeed);
      }) {}

CFActionFunc2::CFActionFunc2(std::function<void(float, int)> callback)
    : CFActionFunc([this, callback = std::move(callback)] {
        if (callback) callback(playSpeed, tag());
      }) {}

// Two parts and the seam between them. Longer sequences nest these in their first part.
class CFActionSequence::CFSequence : public CFActionInterval {
 public:
  CFSequence(Part first, Part second) : CFActionInterval(0), parts_{std::move(first), std::move(second)} {
    Measure();
    CopyOutputs(*parts_[0]);
  }

  void Start() override {
    elapsed = 0;
    current_ = nullptr;
    Measure();
  }

  void Stop() override {
    for (const Part& part : parts_) part->Stop();
  }

  void Step(float dt) override {
    elapsed += playSpeed * dt;
    subElapsed_ += playSpeed * dt;
  }

  void Update(float t) override {
    const bool second = t >= split_;
    CFActionFinitTime& part = *parts_[second ? 1 : 0];
    if (second && !current_) Enter(*parts_[0]);
    if (&part != current_) Enter(part);
    const float share = second ? 1 - split_ : split_;
    part.Update(share > 0 ? (second ? t - split_ : t) / share : 1);
    CopyOutputs(part);
  }

  // Parts are never stepped, so each predicts from its own beginning.
  Vec2 FishMoveTo(float ahead) const override {
    const auto* path = dynamic_cast<const CFActionInterval*>(current_);
    return path ? path->FishMoveTo(subElapsed_ + ahead) : position;
  }

 private:
  void Measure() {
    duration = parts_[0]->duration + parts_[1]->duration;
    split_ = duration > 0 ? parts_[0]->duration / duration : 1;
  }

  void Enter(CFActionFinitTime& part) {
    if (current_) {
      current_->Update(1);
      current_->Stop();
    }
    current_ = &part;
    subElapsed_ = 0;
    CopyOutputs(part);
    part.Start();
  }

  std::array<Part, 2> parts_;
  CFActionFinitTime* current_ = nullptr;
  float split_ = 0;
  float subElapsed_ = 0;
};

CFActionSequence::CFActionSequence(const std::vector<Part>& actions) : CFActionInterval(0) {
  const auto end = std::ranges::find(actions, nullptr);
  if (end - actions.begin() < 2) throw std::invalid_argument("a sequence needs two actions");
  sequence_ = std::make_shared<CFSequence>(actions[0], actions[1]);
  for (auto next = actions.begin() + 2; next != end; ++next) {
    sequence_ = std::make_shared<CFSequence>(sequence_, *next);
  }
  duration = sequence_->duration;
  CopyOutputs(*sequence_);
}

void CFActionSequence::Start() {
  elapsed = 0;
  sequence_->Start();
}

void CFActionSequence::Step(float dt) {
  sequence_->Step(dt);
  CFActionInterval::Step(dt);
}

void CFActionSequence::Update(float t) {
  sequence_->Update(t);
  CopyOutputs(*sequence_);
}

void CFActionRepeatForever::Step(float dt) {
  action_->Step(dt);
  if (!action_->IsDone()) return;
  action_->Stop();
  action_->Start();
}

}  // namespace hall
