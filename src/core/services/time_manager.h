// Timers that call back on the main thread. They advance only in `TimeManager::frameHandle`, which
// `GameSeting` calls on every third frame. Take a timer and arm it at once:
//
//   const auto timer = TimeManager::clockTimer();
//   timer->add(0.5f, 1, {*this, &Fish::Vanish});
//   key_ = timer->Key();
//
// A timer ends with the owner of its callbacks.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace hall {

using TimerCallback = Owned<void()>;

// What a timer is armed with.
struct TimerItem {
  void dispose() { callback = onOver = nullptr; }

  int repeat = 0;  // Firings left; 0 or less is without limit.
  TimerCallback callback;
  TimerCallback onOver;
};

struct FrameTimeItem : TimerItem {
  // True when it fired.
  bool exec(int nowFrame);

  int delay = 0;
  int lastFrame = 0;
};

struct ClockTimerItem : TimerItem {
  bool exec(float nowTime);

  float delay = 0;
  float lastTime = 0;
};

class Timer {
 public:
  explicit Timer(int key) : key_(key) {}
  virtual ~Timer() = default;

  int Key() const { return key_; }
  // Also true while it is not armed.
  bool isOver() const;
  virtual void SetOver(bool over) { over_ = over; }
  // One service pass.
  virtual void enterHandler() = 0;

 protected:
  void Arm(std::shared_ptr<TimerItem> item, int repeat, TimerCallback callback, TimerCallback onOver);
  // Counts a firing of `item`, and ends the timer after the last.
  void CountFiring(const std::shared_ptr<TimerItem>& item);

  std::shared_ptr<TimerItem> item_;

 private:
  int key_;
  bool over_ = false;
  bool owned_ = false;
};

// Counts service passes. With a delay of d it first fires at pass d + 1, then at every d-th.
class FrameTimer final : public Timer {
 public:
  using Timer::Timer;

  void add(int delay, int repeat, TimerCallback callback, TimerCallback onOver = {});
  // Either value disarms it.
  void SetOver(bool over) override;
  void enterHandler() override;

 private:
  int elapsedTime_ = 0;
};

// Counts steps of a tenth of a second, at most one a pass, so it falls behind the clock but never runs ahead.
class ClockTimer final : public Timer {
 public:
  using Timer::Timer;

  void add(float delay, int repeat, TimerCallback callback, TimerCallback onOver = {});
  void enterHandler() override;
  // One step.
  void timerHandler();

 private:
  float elapsedTime_ = 0;
  float lastTime_ = 0;
};

class TimeManager : public Tracked {
 public:
  static constexpr float clockTimerRepeatInterval = 0.1f;

  static int getTimeID();
  // Each call makes and registers a new timer. The next pass drops one that is not armed.
  static std::shared_ptr<FrameTimer> frameTimer();
  static std::shared_ptr<ClockTimer> clockTimer();

  static void RemoveTimer(int key);
  // Ends everybody's timers.
  static void RemoveTimer();

  // One pass, newest timer first.
  static void frameHandle();

 private:
  int timeIdDefault_ = 10'000;
  std::vector<std::shared_ptr<Timer>> timers_;  // Oldest first.
};

}  // namespace hall
