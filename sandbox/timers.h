// The sandbox's clock and timers. Time moves only through AdvanceTo: the sandbox follows the real clock with
// it, and the journey driver steps it together with the client's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace hall::sandbox {

// 0 names no timer.
using TimerId = uint64_t;

class Timers {
 public:
  // Seconds since the sandbox started. Inside a timer's action, the moment at which it was due.
  double now() const { return now_; }

  TimerId After(double seconds, std::function<void()> action);
  TimerId Every(double seconds, std::function<void()> action);
  void Cancel(TimerId id);

  // Runs what falls due, in order of time and then of arming.
  void AdvanceTo(double time);

 private:
  struct Timer {
    std::shared_ptr<std::function<void()>> action;
    double period = 0;  // 0: runs once
  };

  double now_ = 0;
  TimerId last_id_ = 0;
  std::map<std::pair<double, TimerId>, Timer> timers_;
};

}  // namespace hall::sandbox
