// Actions say how a position, a heading, a scale and a colour change over time. There is no scheduler:
// whoever owns one starts it, steps it each frame and reads its outputs. Seconds, design units and radians.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace hall {

struct ActionOutputs {
  Vec2 position{0};
  float angle = 0;
  Vec2 scale{1};
  float color = 0;
};

class CFAction : public ActionOutputs {
 public:
  CFAction() = default;
  CFAction(const CFAction&) = delete;
  CFAction& operator=(const CFAction&) = delete;
  virtual ~CFAction() = default;

  virtual bool IsDone() const { return true; }
  virtual void Start() {}
  virtual void Stop() {}
  virtual void Step(float dt) {}
  // Shows the progress `t`, from 0 to 1.
  virtual void Update(float t) {}

  void SetTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }

  // 0 freezes the action, and less runs it backwards.
  float playSpeed = 1;

 protected:
  void CopyOutputs(const ActionOutputs& from) { static_cast<ActionOutputs&>(*this) = from; }
  // Turns the heading along the vector, unless that has no length.
  void HeadAlong(Vec2 vector);

 private:
  int tag_ = 0;
};

class CFActionFinitTime : public CFAction {
 public:
  explicit CFActionFinitTime(float d) : duration(d) {}

  float duration;
};

class CFActionInterval : public CFActionFinitTime {
 public:
  using CFActionFinitTime::CFActionFinitTime;

  bool IsDone() const override { return elapsed >= duration; }
  void Start() override { elapsed = 0; }
  void Step(float dt) override;
  // Where it will be that many seconds from now; zero when it cannot tell.
  virtual Vec2 FishMoveTo(float ahead) const { return Vec2(0); }

  float elapsed = 0;

 protected:
  // Capped at 1, but not at 0.
  float ProgressAt(float seconds) const;
};

class CFActionDelay : public CFActionInterval {
 public:
  using CFActionInterval::CFActionInterval;
};

class CFActionInstant : public CFActionFinitTime {
 public:
  CFActionInstant() : CFActionFinitTime(0) {}

  void Step(float dt) override { Update(dt); }
};

// Each of these three runs its callback when it starts.
class CFActionFunc : public CFActionInstant {
 public:
  explicit CFActionFunc(std::function<void()> callback) : callback_(std::move(callback)) {}

  void Start() override;

 private:
  std::function<void()> callback_;
};

class CFActionFunc1 : public CFActionFunc {
 public:
  explicit CFActionFunc1(std::function<void(float playSpeed)> callback);
};

class CFActionFunc2 : public CFActionFunc {
 public:
  explicit CFActionFunc2(std::function<void(float playSpeed, int tag)> callback);
};

// Runs its parts one after another. A part is always finished and stopped before the next starts, even when
// one step jumps over it.
class CFActionSequence : public CFActionInterval {
 public:
  using Part = std::shared_ptr<CFActionFinitTime>;

  // The list ends at its first null. Throws std::invalid_argument when fewer than two come before that.
  explicit CFActionSequence(const std::vector<Part>& actions);

  void Start() override;
  void Stop() override { seam_.Stop(); }
  void Step(float dt) override;
  void Update(float t) override;
  Vec2 FishMoveTo(float ahead) const override { return seam_.FishMoveTo(ahead, position); }

 private:
  class CFSequence;

  // Two parts and the point where the first gives way to the second. A longer sequence nests more of them
  // in its first part; its last seam lies in the sequence itself, so that a step of one of two parts, such
  // as a fish's wait and its path, reaches the part with one hop fewer.
  struct Seam {
    Seam(Part first, Part second) : parts{std::move(first), std::move(second)} {}

    // The parts' whole duration, and where the second begins in it.
    float Measure();
    void Stop() const;
    // Shows the whole's progress `t` on the part that it falls in, and returns that part.
    CFActionFinitTime& Update(float t);
    // Parts are never stepped, so each predicts from its own beginning.
    Vec2 FishMoveTo(float ahead, Vec2 otherwise) const;

    std::array<Part, 2> parts;
    CFActionFinitTime* current = nullptr;
    float split = 0;
    float subElapsed = 0;

   private:
    void Enter(CFActionFinitTime& part);
  };
  static Seam LastSeam(const std::vector<Part>& actions);

  Seam seam_;
};

class CFActionRepeatForever : public CFAction {
 public:
  explicit CFActionRepeatForever(std::shared_ptr<CFAction> action) : action_(std::move(action)) {}

  void Start() override { action_->Start(); }
  void Step(float dt) override;

 private:
  std::shared_ptr<CFAction> action_;
};

}  // namespace hall
