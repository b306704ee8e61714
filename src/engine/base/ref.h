// Weak references. Whatever can die while others still point at it derives from `Tracked`; everyone but its
// owner holds a `Ref`, which tests false once the target is gone and throws if followed then. Main thread
// only.
#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>
#include <vector>

namespace hall {

namespace detail {

// Shared between a target and its references; the last of them frees it.
class Life {
 public:
  Life() = default;
  Life(const Life& other) noexcept;
  Life(Life&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
  Life& operator=(Life other) noexcept;
  ~Life();

  void Begin();
  void End();
  bool Alive() const { return cell_ != nullptr && cell_->alive; }
  const void* Where() const { return cell_; }

 private:
  struct Cell {
    int holders;
    bool alive;
  };
  Cell* cell_ = nullptr;
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointer);

}  // namespace detail

class Tracked {
 public:
  Tracked() = default;
  // A copy is a new individual: references keep to the one they were made for.
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  // Ends every reference made so far, and so every callback that this owns.
  void Expire() { life_.End(); }

  // Those that may stand for this where another type is wanted: an object's components, a component's object.
  virtual std::vector<Tracked*> Companions();

 private:
  template <class T>
  friend class Ref;
  const detail::Life& life() const;

  mutable detail::Life life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = static_cast<const Tracked*>(target)->life();
  }
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.get()) {}

  // Null once the target is gone. The conversion also serves tests and comparisons.
  T* get() const { return life_.Alive() ? target_ : nullptr; }
  operator T*() const { return get(); }

  // What Alive reads, for a walk over many references that asks for it ahead; null for an empty one.
  const void* LifeAddress() const { return life_.Where(); }

  T* operator->() const {
    if (!life_.Alive()) detail::ThrowDeadReference(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target_ = nullptr;
  detail::Life life_;
};

}  // namespace hall
