// What every card table keeps of its replies: a reply answers one request, once. A table counts the requests
// of a kind that it sent and that still wait for their answer; a reply of that kind is taken while one waits,
// and then that one no longer does. Whatever comes besides (a second copy of an answer, a late answer after a
// snapshot or a new round, one that the server pushed unasked) changes nothing, and says nothing either: a
// refusal is told to the player once, for the request that it answers, so its proxy posts it on rather than
// telling it.
//
//   bets_.Sent();                                  as the request goes out
//   if (!bets_.Answered()) return Log::Warn(...);   first thing in the reply's handler
//   bets_.Refused(code, NAME);                      for a refusal, in place of Answered
//   bets_.Forget();                                 when the server's own figures replace what waits
#pragma once

#include <string_view>

#include "net/net_proxy.h"

namespace hall {

class Awaited {
 public:
  void Sent() { ++count_; }
  // Whether a request waits, which this reply then answers.
  bool Answered() {
    if (count_ == 0) return false;
    --count_;
    return true;
  }
  // A refusal with its code: told under `what` when it answers a request that waits (true then), otherwise
  // only logged.
  bool Refused(int code, std::string_view what) {
    if (!Answered()) {
      Log::Info("{}: a refusal {} that no request awaits", what, code);
      return false;
    }
    NetProxy::Accepted(code, what);
    return true;
  }
  bool Waits() const { return count_ > 0; }
  void Forget() { count_ = 0; }

 private:
  int count_ = 0;
};

}  // namespace hall
