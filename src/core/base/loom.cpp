#include "core/base/loom.h"

#include "engine/base/registry.h"
#include "engine/platform/background.h"
#include "engine/scene/world.h"
#include "engine/time/delayed_calls.h"

namespace hall {

Loom::Loom() {
  The<World>().frameBegan.Add(*this, &Loom::RunQueued);
  // Jobs hold a reference to this, so they have to end while it is still there.
  Registry::Current().OnClosing([] { The<Background>().WaitUntilIdle(); });
}

Loom& Loom::Current() { return The<Loom>(); }

void Loom::QueueOnMainThread(Action action, float time) {
  const std::lock_guard lock(mutex_);
  actions_.push_back({std::move(action), time});
}

void Loom::RunQueued() {
  std::vector<Queued> due;
  {
    const std::lock_guard lock(mutex_);
    due.swap(actions_);
  }
  for (Queued& queued : due) {
    if (queued.time > 0) {
      The<DelayedCalls>().Arm(*this, "queued", queued.time, std::move(queued.action));
    } else {
      Guarded("queued action", queued.action);
    }
  }
}

void Loom::RunAsync(Action job) {
  waitingJobs_.push_back(std::move(job));
  StartJobs();
}

void Loom::StartJobs() {
  for (; numThreads_ < maxThreads && !waitingJobs_.empty(); waitingJobs_.pop_front()) {
    ++numThreads_;
    const auto work = [job = std::move(waitingJobs_.front())](const std::stop_token&) -> std::string {
      try {
        job();
        return "";
      } catch (const std::exception& error) {
        return error.what();
      }
    };
    The<Background>().Run(*this, work, [this](const std::string& error) {
      if (!error.empty()) Log::Warn("a background job failed: {}", error);
      --numThreads_;
      StartJobs();
    });
  }
}

}  // namespace hall
