// Runs slow work on worker threads and hands each result to the main thread at the start of a frame. One
// instance, in the registry; destroying it stops and awaits what still runs.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <stop_token>
#include <utility>

#include "engine/base/ref.h"

namespace hall {

class Background : public Tracked {
 public:
  Background();
  ~Background() override;

  // `work(stop)` runs on a thread of its own and must touch nothing of the scene or the registry.
  // `done(result)` is dropped when `owner` is gone by then; the work goes on regardless.
  template <class Work, class Done>
  void Run(Tracked& owner, Work work, Done done) {
    auto result = std::make_shared<std::invoke_result_t<Work, std::stop_token>>();
    Launch(
        [result, work = std::move(work)](std::stop_token stop) mutable { *result = work(std::move(stop)); },
        owner, [result, done = std::move(done)]() mutable { done(std::move(*result)); });
  }

  // Runs `answer` at the start of the next frame, as a service that never answers inside the call that asks
  // it.
  void Post(Tracked& owner, std::function<void()> answer);

  // Whether some work has not ended. Once it is false, the next frame delivers every result, in order of
  // asking.
  bool Busy() const;
  void WaitUntilIdle();

 private:
  struct Job;

  void Launch(std::function<void(std::stop_token)> work, Tracked& owner, std::function<void()> done);
  void Deliver();

  std::list<Job> jobs_;
};

}  // namespace hall
