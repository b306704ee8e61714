// Runs slow work on worker threads and hands each result to the main thread at the start of a frame. One
// instance, in the registry; destroying it stops and awaits what still runs.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <utility>

#include "engine/base/ref.h"

namespace hall {

// How far a piece of background work has come, from 0 to 1. The worker reports it as it goes; the main thread
// sees it as it stood when the frame began, as it sees results, so that a frame never shows how far a worker
// happened to get while the frame ran.
class WorkProgress {
 public:
  void Report(float share) { reported_ = share; }          // From the worker.
  float Seen() const { return seen_; }                     // On the main thread.
  void Settle(float share) { reported_ = seen_ = share; }  // On the main thread, once the work is over.

 private:
  friend class Background;
  void Catch() { seen_ = reported_; }

  std::atomic<float> reported_ = 0;
  float seen_ = 0;
};

class Background : public Tracked {
 public:
  Background();
  ~Background() override;

  // `work(stop)` runs on a thread of its own and must touch nothing of the scene or the registry.
  // `done(result)` is dropped when `owner` is gone by then; the work goes on regardless.
  template <class Work, class Done>
  void Run(Tracked& owner, Work work, Done done) {
    Run(owner, nullptr, std::move(work), std::move(done));
  }

  // The same, for work that reports how far it has come to `progress`.
  template <class Work, class Done>
  void Run(Tracked& owner, std::shared_ptr<WorkProgress> progress, Work work, Done done) {
    auto result = std::make_shared<std::invoke_result_t<Work, std::stop_token>>();
    Launch(
        [result, work = std::move(work)](std::stop_token stop) mutable { *result = work(std::move(stop)); },
        owner, [result, done = std::move(done)]() mutable { done(std::move(*result)); }, std::move(progress));
  }

  // Runs `answer` at the start of the next frame, as a service that never answers inside the call that asks
  // it.
  void Post(Tracked& owner, std::function<void()> answer);

  // Whether some work has not ended. Once it is false, the next frame delivers every result, in order of
  // asking, and shows every progress as the work left it.
  bool Busy() const;
  void WaitUntilIdle();

 private:
  struct Job;

  void Launch(std::function<void(std::stop_token)> work, Tracked& owner, std::function<void()> done,
              std::shared_ptr<WorkProgress> progress);
  void Deliver();

  std::list<Job> jobs_;
};

}  // namespace hall
