/*
 * Each reply taken settles one waiting request: the count under its id and tag drops by one, and
 * goes at zero.
 */
#include "games/arcade/common/arcade_proxy.h"

#include "engine/base/log.h"

namespace hall {

bool AwaitedReplies::Answers(MsgID id, int64_t tag) {
  const auto found = waiting_.find({id, tag});
  if (found == waiting_.end()) {
    Log::Warn("a reply {} ({}) that no request waits for is left alone", static_cast<int>(id), tag);
    return false;
  }
  if (--found->second == 0) waiting_.erase(found);
  return true;
}

}  // namespace hall
