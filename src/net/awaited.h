// A reply answers one request, once. Whoever sends a request notes here that it waits, under what its answer
// is known by: nothing, where one bookkeeping serves one kind of request, or a key (a reply's message and a
// tag, say, where one serves several kinds). A reply is taken while a request of its key waits, and then that
// one no longer does. Whatever comes besides (a second copy of an answer, a late answer after a snapshot, a
// join, a cut or a new round, one that the server pushed unasked) changes nothing, and says nothing either:
// a refusal is told to the player once, for the request that it answers, so a proxy posts it on rather than
// telling it.
//
//   bets_.Sent();                                   as the request goes out
//   if (!bets_.Answered()) return Log::Warn(...);   first thing in the reply's handler
//   bets_.Refused(code, NAME);                      for a refusal, in place of Answered
//   bets_.Forget();                                 when the server's own figures replace what waits
//
// A request that stands in for any of its kind still waiting (a new sign-in step, the one refill of a burst)
// is noted with `SentInstead`: one answer is taken for them all.
//
// Where an answer does not say what it answers (a lock refused names no fish), each request notes what it
// asked, and `Take` in place of `Answered` gives that back, oldest first, as a server answers one
// connection's requests in their order. Of a key, what the latest 64 asked is kept: a server that answers
// none of them (or none at all, offline) holds no more.
//
//   locks_.Sent({}, gid);                           Awaited<std::monostate, int64_t>
//   const std::optional<int64_t> asked = locks_.Take();
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/log.h"
#include "net/net_proxy.h"

namespace hall {

template <class Key = std::monostate, class Asked = std::monostate>
class Awaited {
 public:
  void Sent(const Key& key = {}, const Asked& asked = {}) {
    if constexpr (kCounts) {
      ++waiting_[key];
    } else {
      std::deque<Asked>& waiting = waiting_[key];
      waiting.push_back(asked);
      if (waiting.size() > kMostAsked) waiting.pop_front();
    }
  }
  void SentInstead(const Key& key = {}, const Asked& asked = {}) {
    if constexpr (kCounts) {
      waiting_[key] = 1;
    } else {
      waiting_[key] = {asked};
    }
  }
  // Whether a request of `key` waits, which this reply then answers.
  bool Answered(const Key& key = {}) { return Take(key).has_value(); }
  // What the oldest request of `key` that waits asked, which this reply then answers; none while none waits.
  std::optional<Asked> Take(const Key& key = {}) {
    const auto found = waiting_.find(key);
    if (found == waiting_.end()) return std::nullopt;
    Asked asked{};
    if constexpr (kCounts) {
      if (--found->second > 0) return asked;
    } else {
      asked = std::move(found->second.front());
      found->second.pop_front();
      if (!found->second.empty()) return asked;
    }
    waiting_.erase(found);
    return asked;
  }
  // A refusal with its code: told under `what` when it answers a request that waits (true then), otherwise
  // only logged.
  bool Refused(int code, std::string_view what, const Key& key = {}) {
    if (!Answered(key)) {
      Log::Info("{}: a refusal {} that no request awaits", what, code);
      return false;
    }
    NetProxy::Accepted(code, what);
    return true;
  }
  bool Waits(const Key& key = {}) const { return waiting_.contains(key); }
  void Forget() { waiting_.clear(); }
  // Forgets the requests whose keys `which` names.
  template <class Which>
  void ForgetIf(Which which) {
    std::erase_if(waiting_, [&](const auto& entry) { return which(entry.first); });
  }

 private:
  // Where nothing is asked besides the key, a count of the requests waiting.
  static constexpr bool kCounts = std::is_empty_v<Asked>;
  static constexpr size_t kMostAsked = 64;

  std::map<Key, std::conditional_t<kCounts, int, std::deque<Asked>>> waiting_;
};

}  // namespace hall
