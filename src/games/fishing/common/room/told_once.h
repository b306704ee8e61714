// A push about something that happens once changes the table once, however often it comes: a server may tell
// it again (a copy, or a late one after a rejoin). Whoever takes such a push notes here what it is about (a
// fish caught, a fish's strike): a key told before is a copy, and is left alone. The latest `most` keys are
// kept, a copy coming long before so many more; a key that stands for what may happen again (a fish that
// strikes again) is kept only `lasts` seconds, for as long as a copy of it can be told from a second time.
//
//   if (!caught_.First(gid, Time::PreciseNow())) return;   the fish's catch, told again
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <utility>

namespace hall {

template <class Key>
class ToldOnce {
 public:
  explicit ToldOnce(size_t most, double lasts = std::numeric_limits<double>::infinity())
      : most_(most), lasts_(lasts) {}

  // Whether `key` is told for the first time (or again after `lasts` seconds) at `now`; it is noted as told.
  bool First(const Key& key, double now) {
    const auto [told, fresh] = when_.try_emplace(key, now);
    if (!fresh && now - told->second < lasts_) return false;
    told->second = now;
    inTurn_.emplace_back(key, now);
    while (inTurn_.size() > most_) {
      const auto& [oldest, at] = inTurn_.front();
      // A key told again since is kept by its later entry.
      if (const auto found = when_.find(oldest); found != when_.end() && found->second == at)
        when_.erase(found);
      inTurn_.pop_front();
    }
    return true;
  }
  // Whether `key` has been told, and lasts at `now`.
  bool Told(const Key& key, double now) const {
    const auto told = when_.find(key);
    return told != when_.end() && now - told->second < lasts_;
  }
  void Clear() {
    when_.clear();
    inTurn_.clear();
  }

 private:
  size_t most_;
  double lasts_;
  std::map<Key, double> when_;
  std::deque<std::pair<Key, double>> inTurn_;  // In the order told.
};

}  // namespace hall
