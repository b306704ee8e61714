// The time of day. `The<WallClock>()` follows the system until it is set; from then on it moves only when
// advanced, which is how tests and journeys hold it. Any thread may read it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace hall {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  TimePoint Now() const {
    const TimePoint held = held_;
    return held == kNotHeld ? std::chrono::system_clock::now() : held;
  }
  int64_t UnixMilliseconds() const {
    return std::chrono::floor<std::chrono::milliseconds>(Now().time_since_epoch()).count();
  }
  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }

  void Set(TimePoint time) { held_ = time; }
  void Advance(double seconds) {
    held_ = Now() + std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds));
  }

 private:
  static constexpr TimePoint kNotHeld = TimePoint::min();

  std::atomic<TimePoint> held_ = kNotHeld;
};

}  // namespace hall
