/*
 * Shows banners one at a time from a line. `Next` puts up the first that wants to stay and starts
 * its timer, whose end takes it down and calls `Next` again. Every way of removing a banner early
 * kills that timer first, or it would later cut short the banner that follows.
 */
#include "games/fishing/common/window/notice_queue.h"

#include <algorithm>

namespace hall {

bool NoticeQueue::Add(Banner banner) {
  if (Holds(banner.kind)) return false;
  waiting_.push_back(std::move(banner));
  if (!up_) Next();
  return true;
}

void NoticeQueue::Renew(Banner banner) {
  if (Shows(banner.kind)) {
    if (timer_ && timer_->IsActive()) timer_->Kill();
    TakeDown();
    // At the front, so that `Next` picks it before those that already wait.
    waiting_.push_front(std::move(banner));
    return Next();
  }
  const auto waiting = std::ranges::find(waiting_, banner.kind, &Banner::kind);
  if (waiting != waiting_.end()) {
    *waiting = std::move(banner);
    return;
  }
  Add(std::move(banner));
}

bool NoticeQueue::Holds(std::string_view kind) const {
  return Shows(kind) ||
         std::ranges::any_of(waiting_, [&](const Banner& banner) { return banner.kind == kind; });
}

bool NoticeQueue::Shows(std::string_view kind) const { return up_ && up_->kind == kind; }

void NoticeQueue::End(std::string_view kind) {
  std::erase_if(waiting_, [&](const Banner& banner) { return banner.kind == kind; });
  if (!Shows(kind)) return;
  if (timer_ && timer_->IsActive()) timer_->Kill();
  TakeDown();
  Next();
}

void NoticeQueue::EndAll() {
  waiting_.clear();
  if (timer_ && timer_->IsActive()) timer_->Kill();
  TakeDown();
}

void NoticeQueue::TakeDown() {
  timer_.reset();
  // `up_` is emptied before `hide` runs, so a `hide` that asks the queue finds nothing up.
  if (const std::optional<Banner> down = std::exchange(up_, std::nullopt); down && down->hide) down->hide();
}

void NoticeQueue::Next() {
  while (!up_ && !waiting_.empty()) {
    up_ = std::move(waiting_.front());
    waiting_.pop_front();
    // A banner without `show` counts as 0 seconds: it is taken down at once, `hide` included, and
    // the loop tries the next.
    const float seconds = up_->show ? up_->show() : 0;
    if (seconds <= 0) {
      TakeDown();
      continue;
    }
    timer_ = Tween::After(owner_, seconds, [this] {
      TakeDown();
      Next();
    });
  }
}

}  // namespace hall
