/*
 * Runs the retry loop of a join: a request arms one named check, and the check requests again
 * until an answer or a stop cancels it.
 */
#include "games/common/table_join.h"

#include "engine/scene/component.h"

namespace hall {

TableJoin::TableJoin(Component& owner, Action send) : owner_(owner), send_(std::move(send)) {}

void TableJoin::Request() {
  answered_ = false;
  // Cancelled first, so that a second request restarts the three seconds and does not leave two
  // checks running.
  owner_.CancelCalls(kCheck);
  owner_.CallLater(kCheck, kRetrySeconds, [this] { Check(); });
  waiting_.Sent();
  if (send_) send_();
}

// An answer cancels the timer, so it is a direct call that finds the flag set: it sends nothing
// and clears the flag, and the next call requests again.
void TableJoin::Check() {
  if (!answered_) return Request();
  answered_ = false;
}

void TableJoin::Answered() {
  answered_ = true;
  waiting_.Forget();
  owner_.CancelCalls(kCheck);
}

bool TableJoin::Refused(int code, std::string_view what) { return waiting_.Refused(code, what); }

void TableJoin::Stop() {
  waiting_.Forget();
  owner_.CancelCalls(kCheck);
}

}  // namespace hall
