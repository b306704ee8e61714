// What a server tells of a round once: a deal, a turn of the banker's, a player's result, the pay-out. A
// copy of it (the same message again, as a server that repeats itself sends it) changes nothing. A table
// notes each as it comes, under a key that names what it tells and of whom, and forgets them all as the next
// round begins or a join rebuilds the table.
//
//   if (!told_.First(kDeal)) return Log::Info(...);   first thing in the handler of what comes once
//   told_.Forget();                                   at the next round, and at a join
#pragma once

#include <set>
#include <utility>

namespace hall {

class RoundNews {
 public:
  // Whether this is the first telling of `what` (of `who`, where several are told it) this round.
  bool First(int what, int who = 0) { return told_.emplace(what, who).second; }
  bool Told(int what, int who = 0) const { return told_.contains({what, who}); }
  void Forget() { told_.clear(); }

 private:
  std::set<std::pair<int, int>> told_;
};

}  // namespace hall
