// Owns every single instance of one running client. The newest living `Registry` is the current one, so a
// test or a restart gets fresh instances by making its own. Main thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hall {

class Registry {
 public:
  Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  // Runs the closing actions, then destroys the instances, newest first.
  ~Registry();

  static Registry& Current() { return current_ ? *current_ : First(); }
  // Counts the changes to what `Existing` can find: a registry made or ended, an instance put or taken out.
  // While it stands, what was found for a type is still that type's instance.
  static uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

  // For work that needs every instance to be still there.
  void OnClosing(std::function<void()> action);

  using Destroy = void (*)(void*);
  static size_t NewSlot();
  void* Get(size_t slot) const { return slot < instances_.size() ? instances_[slot] : nullptr; }
  void Put(size_t slot, void* instance, Destroy destroy);
  [[noreturn]] static void ThrowNotProvided(const std::type_info& type);

 private:
  struct Entry {
    size_t slot;
    Destroy destroy;
  };
  void Remove(size_t slot);
  static Registry& First();

  static void Changed() { changes_.fetch_add(1, std::memory_order_relaxed); }

  static inline Registry* current_ = nullptr;
  static inline std::atomic<uint64_t> changes_{1};
  Registry* previous_;
  std::vector<void*> instances_;  // By slot.
  std::vector<Entry> order_;
  std::vector<std::function<void()>> closing_;
};

namespace detail {

template <class T>
size_t SlotOf() {
  static const size_t slot = Registry::NewSlot();
  return slot;
}

// What `Existing` found for T last on this thread, at that count of the registries' changes. Thousands of
// components a frame ask for the clock, so the search is kept for when something has changed.
template <class T>
struct Found {
  T* instance = nullptr;
  uint64_t changes = 0;
};
template <class T>
constinit inline thread_local Found<T> found;

// The ways that are seldom taken stand apart, so that what is found already is given without a call.
template <class T>
[[gnu::noinline]] T* Search() {
  T* const instance = static_cast<T*>(Registry::Current().Get(SlotOf<T>()));
  found<T> = {instance, Registry::Changes()};
  return instance;
}

template <class T>
[[gnu::noinline]] T& Make() {
  if constexpr (std::is_default_constructible_v<T>) {
    T* const made = new T();
    Registry::Current().Put(SlotOf<T>(), made, [](void* doomed) { delete static_cast<T*>(doomed); });
    return *made;
  } else {
    Registry::ThrowNotProvided(typeid(T));
  }
}

}  // namespace detail

// The instance of T if there is one yet.
template <class T>
T* Existing() {
  const detail::Found<T>& found = detail::found<T>;
  return found.changes == Registry::Changes() ? found.instance : detail::Search<T>();
}

// Installs or replaces the instance of T: how an interface gets its form, and a test its stand-in.
template <class T>
T& Provide(std::unique_ptr<T> instance) {
  T* const raw = instance.release();
  Registry::Current().Put(detail::SlotOf<T>(), raw, [](void* doomed) { delete static_cast<T*>(doomed); });
  return *raw;
}

// The instance of T, made on first use unless it has to be provided.
template <class T>
T& The() {
  if (T* instance = Existing<T>()) [[likely]]
    return *instance;
  return detail::Make<T>();
}

}  // namespace hall
