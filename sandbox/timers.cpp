/*
 * Keeps the timers in a map sorted by due time and then by id, so that AdvanceTo can take them
 * from the front and set now_ to each due moment.
 */
#include "sandbox/timers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"

namespace hall::sandbox {

TimerId Timers::After(double seconds, std::function<void()> action) {
  timers_[{now_ + std::max(seconds, 0.0), ++last_id_}] = {
      std::make_shared<std::function<void()>>(std::move(action))};
  return last_id_;
}

TimerId Timers::Every(double seconds, std::function<void()> action) {
  // With a period of 0, AdvanceTo would find the timer due again forever.
  if (seconds <= 0) throw std::invalid_argument("a repeating timer needs a period above 0");
  timers_[{now_ + seconds, ++last_id_}] = {std::make_shared<std::function<void()>>(std::move(action)),
                                           seconds};
  return last_id_;
}

void Timers::Cancel(TimerId id) {
  std::erase_if(timers_, [id](const auto& timer) { return timer.first.second == id; });
}

void Timers::AdvanceTo(double time) {
  // A timer of period 1 armed at 0 runs at 1 and 2 in AdvanceTo(2.5), which then leaves now_ at
  // 2.5.
  while (!timers_.empty() && timers_.begin()->first.first <= time) {
    // Taken out of the map first, so the action may arm or cancel timers; due keeps the action
    // alive even if it cancels itself.
    auto due = timers_.extract(timers_.begin());
    const Timer& timer = due.mapped();
    now_ = due.key().first;
    // Armed again before it runs, so that it can cancel itself.
    if (timer.period > 0) timers_[{now_ + timer.period, due.key().second}] = timer;
    Guarded("sandbox timer", *timer.action);
  }
  now_ = std::max(now_, time);
}

}  // namespace hall::sandbox
