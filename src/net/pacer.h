// Beats at a fixed period. The gate heartbeat owns one; it is replaceable so that time can be injected.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace hall {

class Pacer {
 public:
  virtual ~Pacer() = default;

  // Replaces any earlier beat. The first comes one period from now.
  virtual void Start(std::chrono::milliseconds period, std::function<void()> beat) = 0;

  // No beat is running or follows once this has returned. Not for use inside a beat.
  virtual void Stop() = 0;
};

// Beats on a thread of its own, so it goes on while no frames run.
class ThreadPacer : public Pacer {
 public:
  explicit ThreadPacer(const char* thread_name) : thread_name_(thread_name) {}

  void Start(std::chrono::milliseconds period, std::function<void()> beat) override;
  void Stop() override { thread_ = {}; }

 private:
  const char* thread_name_;
  std::jthread thread_;
};

// Beats inside Advance, for a stepped clock.
class SteppedPacer : public Pacer {
 public:
  void Start(std::chrono::milliseconds period, std::function<void()> beat) override;
  void Stop() override { beat_ = nullptr; }
  void Advance(std::chrono::duration<double> time);

 private:
  std::chrono::duration<double> period_{};
  std::chrono::duration<double> waited_{};
  std::function<void()> beat_;
};

}  // namespace hall
