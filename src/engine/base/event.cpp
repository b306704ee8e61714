/*
 * Keeps callbacks in a list that is replaced rather than edited: Append and Remove swap in a
 * filtered copy, so a walk under way stays on the list it began with. The entries are shared
 * between the copies, so a mark set by Remove or Clear still reaches that walk and stops callbacks
 * whose turn has not come.
 */
#include "engine/base/event.h"

#include <algorithm>

namespace hall::detail {

void Listeners::Remove(const Tracked& owner) {
  if (!entries_) return;
  for (const auto& entry : *entries_) entry->removed |= entry->owner == &owner;
  entries_ = Living();
}

void Listeners::Clear() {
  if (!entries_) return;
  for (const auto& entry : *entries_) entry->removed = true;
  entries_.reset();
}

size_t Listeners::Count() const {
  return entries_ ? std::ranges::count_if(*entries_, [](const auto& entry) { return entry->Alive(); }) : 0;
}

void Listeners::Append(const Tracked* owner, std::shared_ptr<void> callback) {
  auto entries = Living();
  // Without an owner the entry counts as alive until it is marked removed.
  entries->push_back(std::make_shared<Entry>(Entry{owner, std::move(callback), owner != nullptr}));
  entries_ = std::move(entries);
}

void Listeners::Each(void (*call)(void*, void*), void* context) const {
  if (!entries_) return;
  // This share keeps the list alive if a callback destroys the event; from here on no member is
  // touched.
  const auto entries = entries_;
  for (const auto& entry : *entries) {
    if (entry->Alive()) Guarded("event handler", [&] { call(entry->callback.get(), context); });
  }
}

std::shared_ptr<Listeners::Entries> Listeners::Living() const {
  auto living = entries_ ? std::make_shared<Entries>(*entries_) : std::make_shared<Entries>();
  std::erase_if(*living, [](const auto& entry) { return !entry->Alive(); });
  return living;
}

}  // namespace hall::detail
