// The one live instance of a class in the running scene, for a table's pieces that others reach by a static
// call (the window, its background, its proxy). It reads null before the first and after the last.
//
//   static BlackJackBG* Instance() { return Live<BlackJackBG>::Get(); }
//   OnCreate:  Live<BlackJackBG>::Hold(*this);      OnDestroy:  Live<BlackJackBG>::Release(*this);
#pragma once

#include "engine/base/ref.h"
#include "engine/base/registry.h"

namespace hall {

template <class T>
struct Live {
  static T* Get() { return The<Ref<T>>().get(); }
  static void Hold(T& instance) { The<Ref<T>>() = &instance; }
  // Only if it is still the one held: a newer instance stays.
  static void Release(const T& instance) {
    if (Get() == &instance) The<Ref<T>>() = nullptr;
  }
};

}  // namespace hall
