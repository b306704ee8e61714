#include "games/common/table_join.h"

#include "engine/scene/component.h"

namespace hall {

TableJoin::TableJoin(Component& owner, Action send) : owner_(owner), send_(std::move(send)) {}

void TableJoin::Request() {
  answered_ = false;
  owner_.CancelCalls(kCheck);
  owner_.CallLater(kCheck, kRetrySeconds, [this] { Check(); });
  ++waiting_;
  if (send_) send_();
}

void TableJoin::Check() {
  if (!answered_) return Request();
  answered_ = false;
}

void TableJoin::Answered() {
  answered_ = true;
  waiting_ = 0;
  owner_.CancelCalls(kCheck);
}

bool TableJoin::Refused() {
  if (waiting_ == 0) return false;
  --waiting_;
  return true;
}

void TableJoin::Stop() {
  waiting_ = 0;
  owner_.CancelCalls(kCheck);
}

}  // namespace hall
