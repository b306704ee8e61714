/*
 * Keeps armed calls in a list and, on each FireDue, runs those whose time has come. Ending a call
 * only empties its owner; the entry goes in the sweep that closes FireDue, so an action may arm or
 * cancel calls, even its own, during the walk.
 */
#include "engine/time/delayed_calls.h"

#include <algorithm>

#include "engine/time/routine.h"
#include "engine/time/time.h"

namespace hall {

void DelayedCalls::Arm(const Tracked& owner, std::string_view name, float delay, Action action,
                       std::optional<float> period) {
  if (action) calls_.push_back({&owner, std::string(name), Seconds(delay).time, period, std::move(action)});
}

void DelayedCalls::Cancel(const Tracked& owner, std::string_view name) {
  for (Call& call : calls_) {
    if (call.Matches(owner, name)) call.owner = nullptr;
  }
}

bool DelayedCalls::Pending(const Tracked& owner, std::string_view name) const {
  return std::ranges::any_of(calls_, [&](const Call& call) { return call.Matches(owner, name); });
}

size_t DelayedCalls::Count() const {
  return std::ranges::count_if(calls_, [](const Call& call) { return call.owner != nullptr; });
}

void DelayedCalls::FireDue() {
  const double now = Time::PreciseNow();
  auto call = calls_.begin();
  // Those armed meanwhile wait for the next frame.
  for (size_t left = calls_.size(); left > 0; --left, ++call) {
    if (!call->owner || call->due > now) continue;
    if (call->period) {
      // Missed periods are not made up: due at 10 with period 1, a call fired at 13 is next due at
      // 13, not 11.
      call->due = std::max(call->due + *call->period, now);
    } else {
      call->owner = nullptr;
    }
    Guarded(call->name.empty() ? "delayed call" : std::string_view(call->name), call->action);
  }
  calls_.remove_if([](const Call& finished) { return !finished.owner; });
}

}  // namespace hall
