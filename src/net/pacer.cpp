/*
 * Runs a beat periodically, either on a thread that sleeps between beats or inside Advance as time
 * is fed in.
 */
#include "net/pacer.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>

namespace hall {

void ThreadPacer::Start(std::chrono::milliseconds period, std::function<void()> beat) {
  // Ends and joins the earlier thread first; otherwise old and new beats could overlap.
  Stop();
  thread_ = std::jthread([period, beat = std::move(beat)](const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // A stop request wakes this wait at once. The mutex guards nothing; the wait merely needs a
    // lock.
    std::condition_variable_any sleep;
    while (!sleep.wait_for(lock, stop, period, [&] { return stop.stop_requested(); })) beat();
  });
  pthread_setname_np(thread_.native_handle(), thread_name_);
}

void SteppedPacer::Start(std::chrono::milliseconds period, std::function<void()> beat) {
  period_ = period;
  waited_ = {};
  beat_ = std::move(beat);
}

void SteppedPacer::Advance(std::chrono::duration<double> time) {
  if (!beat_) return;
  // With a period of 1 s and 0.5 s waited, advancing by 2 s beats twice and keeps 0.5 s. The
  // period must be above zero for the loop to end.
  for (waited_ += time; waited_ >= period_; waited_ -= period_) beat_();
}

}  // namespace hall
