// Callbacks that can fire later. Each names an owner and is dropped with it; an exception out of one is
// reported and goes no further.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace hall {

using Action = std::function<void()>;

namespace detail {

// Lets a callback be a member function of its owner, and lets it leave out the arguments.
template <class... A, class Owner, class F>
std::function<void(A...)> Adapt(Owner& owner, F callback) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    if constexpr (std::is_invocable_v<F, Owner&, A...>) {
      return [&owner, callback](A... args) { (owner.*callback)(std::forward<A>(args)...); };
    } else {
      return [&owner, callback](A...) { (owner.*callback)(); };
    }
  } else if constexpr (std::is_constructible_v<std::function<void(A...)>, F>) {
    return callback;
  } else {
    return [callback = std::move(callback)](A...) mutable { callback(); };
  }
}

// What all events share, whatever their arguments.
class Listeners {
 public:
  struct Entry {
    Ref<const Tracked> owner;
    std::shared_ptr<void> callback;
    bool owned = true;  // False for a template's or a script's handler, which lasts as long as the event.
    bool removed = false;
    bool Alive() const { return !removed && (!owned || owner); }
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  void Remove(const Tracked& owner);
  void Clear();
  size_t Count() const;
  bool Empty() const { return Count() == 0; }

  void Append(const Tracked* owner, std::shared_ptr<void> callback);
  // Calls those present now and not removed before their turn. A callback may destroy the event.
  void Each(void (*call)(void* callback, void* context), void* context) const;

 private:
  std::shared_ptr<Entries> Living() const;

  std::shared_ptr<const Entries> entries_;  // Replaced on change, so that a walk keeps its list.
};

}  // namespace detail

template <class Signature>
class Owned;

// One callback with its owner. Calling it does nothing when it is empty or the owner is gone.
template <class... A>
class Owned<void(A...)> {
 public:
  Owned() = default;
  Owned(std::nullptr_t) {}
  template <class Owner, class F>
  Owned(Owner& owner, F callback)
      : owner_(&owner), callback_(detail::Adapt<A...>(owner, std::move(callback))) {}

  explicit operator bool() const { return owner_ && callback_; }
  const Tracked* owner() const { return owner_; }

  void operator()(A... args) const {
    if (!*this) return;
    const auto callback = callback_;  // It may replace itself.
    Guarded("callback", [&] { callback(std::forward<A>(args)...); });
  }

 private:
  Ref<const Tracked> owner_;
  std::function<void(A...)> callback_;
};

// Any number of callbacks, called in the order they were added:
//   button->clicked.Add(*this, &BankWindow::OnConfirm);
template <class... A>
class Event : public detail::Listeners {
 public:
  using Callback = std::function<void(A...)>;

  template <class Owner, class F>
  void Add(Owner& owner, F callback) {
    auto adapted = std::make_shared<Callback>(detail::Adapt<A...>(owner, std::move(callback)));
    if (*adapted) Append(&owner, std::move(adapted));
  }

  // Replaces all callbacks.
  template <class Owner, class F>
  void Set(Owner& owner, F callback) {
    Clear();
    Add(owner, std::move(callback));
  }

  void Emit(A... args) const {
    auto call = [&](void* callback) { (*static_cast<Callback*>(callback))(args...); };
    Each([](void* callback, void* context) { (*static_cast<decltype(call)*>(context))(callback); }, &call);
  }
};

}  // namespace hall
