#include "engine/base/registry.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace hall {
namespace {

Registry* current = nullptr;

}  // namespace

Registry::Registry() : previous_(current) { current = this; }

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
  current = previous_;
}

Registry& Registry::Current() {
  // A tool that makes no registry of its own gets one for the life of the process.
  if (!current) new Registry;
  return *current;
}

void Registry::OnClosing(std::function<void()> action) { closing_.push_back(std::move(action)); }

size_t Registry::NewSlot() {
  static std::atomic<size_t> next = 0;
  return next++;
}

void* Registry::Get(size_t slot) const { return slot < instances_.size() ? instances_[slot] : nullptr; }

void Registry::Put(size_t slot, void* instance, Destroy destroy) {
  Remove(slot);
  if (slot >= instances_.size()) instances_.resize(slot + 1);
  instances_[slot] = instance;
  order_.push_back({slot, destroy});
}

void Registry::Remove(size_t slot) {
  const auto entry = std::ranges::find(order_, slot, &Entry::slot);
  if (entry == order_.end()) return;
  const Destroy destroy = entry->destroy;
  order_.erase(entry);
  // The instance can still be reached while its destructor runs.
  destroy(instances_[slot]);
  instances_[slot] = nullptr;
}

void Registry::ThrowNotProvided(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " has been provided");
}

}  // namespace hall
