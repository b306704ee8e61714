#include "engine/platform/background.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace hall {

struct Background::Job {
  Ref<Tracked> owner;
  std::function<void()> done;
  std::shared_ptr<WorkProgress> progress;
  std::exception_ptr failure;
  std::atomic<bool> ended = false;
  std::jthread worker;  // Last, so that it is joined before the rest goes.
};

Background::Background() { The<World>().frameBegan.Add(*this, &Background::Deliver); }

Background::~Background() {
  for (Job& job : jobs_) job.worker.request_stop();
}

void Background::Post(Tracked& owner, std::function<void()> answer) {
  Job& job = jobs_.emplace_back();
  job.owner = &owner;
  job.done = std::move(answer);
  job.ended = true;
}

void Background::Launch(std::function<void(std::stop_token)> work, Tracked& owner, std::function<void()> done,
                        std::shared_ptr<WorkProgress> progress) {
  Job& job = jobs_.emplace_back();
  job.owner = &owner;
  job.done = std::move(done);
  job.progress = std::move(progress);
  job.worker = std::jthread([&job, work = std::move(work)](std::stop_token stop) {
    try {
      work(std::move(stop));
    } catch (...) {
      job.failure = std::current_exception();
    }
    job.ended = true;
  });
}

bool Background::Busy() const {
  return std::ranges::any_of(jobs_, [](const Job& job) { return !job.ended; });
}

void Background::WaitUntilIdle() {
  for (Job& job : jobs_) {
    if (job.worker.joinable()) job.worker.join();
  }
}

void Background::Deliver() {
  // Taken out first: a callback may start more work, which waits for a later frame.
  std::list<Job> ended;
  for (auto next = jobs_.begin(); next != jobs_.end();) {
    const auto job = next++;
    const bool over = job->ended;  // Read first, so that work that is over shows its last report.
    if (job->progress) job->progress->Catch();
    if (over) ended.splice(ended.end(), jobs_, job);
  }
  for (Job& job : ended) {
    Guarded("background work", [&job] {
      if (job.failure) std::rethrow_exception(job.failure);
      if (job.owner && job.done) job.done();
    });
  }
}

}  // namespace hall
