// The banners of a table take turns in one place, the middle of the screen: one that comes while another is
// up waits until that one has gone. A kind that is up or waiting refuses another of its kind, so that each
// says its news once; a kind whose news is new each time (a catch's amount) renews the one of its kind.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/tween.h"

namespace hall {

class NoticeQueue {
 public:
  struct Banner {
    std::string kind;
    // Puts it up and gives how long it stays; nothing stays for 0 or less.
    std::function<float()> show;
    // Takes it down, at its time or earlier; may be empty for one that goes by itself.
    std::function<void()> hide;
  };

  // The timers belong to `owner`, and end with it.
  explicit NoticeQueue(Tracked& owner) : owner_(owner) {}
  NoticeQueue(const NoticeQueue&) = delete;
  NoticeQueue& operator=(const NoticeQueue&) = delete;

  // False when a banner of its kind is up or waiting.
  bool Add(Banner banner);
  // Takes the place of the banner of its kind: up at once in place of the one that is up, with its whole
  // time, or in the line where the one of its kind waits; otherwise at the end of the line.
  void Renew(Banner banner);
  bool Holds(std::string_view kind) const;
  bool Shows(std::string_view kind) const;
  // Takes the banner of that kind down now, or out of the line; the next one then comes.
  void End(std::string_view kind);
  // Takes down the one up, and none that waited comes.
  void EndAll();
  size_t waiting() const { return waiting_.size(); }
  // Those up or waiting.
  size_t size() const { return (up_ ? 1 : 0) + waiting_.size(); }

 private:
  void Next();
  void TakeDown();

  Tracked& owner_;
  std::optional<Banner> up_;
  std::deque<Banner> waiting_;
  std::optional<Tween> timer_;
};

}  // namespace hall
