#include "engine/base/registry.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace hall {

Registry::Registry() : previous_(current_) {
  current_ = this;
  Changed();
}

Registry::~Registry() {
  // Closing may bring further instances about, which are then closed in their turn.
  while (!closing_.empty() || !order_.empty()) {
    if (closing_.empty()) {
      Remove(order_.back().slot);
      continue;
    }
    const auto action = std::move(closing_.front());
    closing_.erase(closing_.begin());
    Guarded("closing", action);
  }
  current_ = previous_;
  Changed();
}

Registry& Registry::First() {
  // A tool that makes no registry of its own gets one for the life of the process.
  new Registry;
  return *current_;
}

void Registry::OnClosing(std::function<void()> action) { closing_.push_back(std::move(action)); }

size_t Registry::NewSlot() {
  static std::atomic<size_t> next = 0;
  return next++;
}

void Registry::Put(size_t slot, void* instance, Destroy destroy) {
  Remove(slot);
  if (slot >= instances_.size()) instances_.resize(slot + 1);
  instances_[slot] = instance;
  order_.push_back({slot, destroy});
  Changed();
}

void Registry::Remove(size_t slot) {
  const auto entry = std::ranges::find(order_, slot, &Entry::slot);
  if (entry == order_.end()) return;
  const Destroy destroy = entry->destroy;
  order_.erase(entry);
  // The instance can still be reached while its destructor runs.
  destroy(instances_[slot]);
  instances_[slot] = nullptr;
  Changed();
}

void Registry::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " has been provided");
}

}  // namespace hall
