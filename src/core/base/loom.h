// Hands work from any thread to the main thread, and runs a limited number of jobs in the background. One
// instance, in the registry: take `Loom::Current()` on the main thread and give the reference to the worker.
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/event.h"

namespace hall {

class Loom : public Tracked {
 public:
  static constexpr int maxThreads = 8;

  Loom();
  static Loom& Current();

  // From any thread. The action runs in the next frame, or `time` seconds after that.
  void QueueOnMainThread(Action action, float time = 0);

  // From the main thread. A job waits its turn while eight are running; what it throws is logged.
  void RunAsync(Action job);
  int numThreads() const { return numThreads_; }

 private:
  struct Queued {
    Action action;
    float time;
  };

  void RunQueued();
  void StartJobs();

  std::mutex mutex_;
  std::vector<Queued> actions_;
  std::deque<Action> waitingJobs_;
  int numThreads_ = 0;
};

}  // namespace hall
