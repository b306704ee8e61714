// A parameter that takes an object however the caller holds it: by reference, pointer or `Ref`,
// itself or through one of its components. It may be missing, and is not to be stored.
#pragma once

#include <cstddef>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace hall {

class ObjectArg {
 public:
  ObjectArg(std::nullptr_t) {}
  ObjectArg(Object* object) : object_(object) {}
  ObjectArg(Object& object) : object_(&object) {}
  ObjectArg(const Component* component) : object_(component ? &component->object() : nullptr) {}
  ObjectArg(const Component& component) : object_(&component.object()) {}
  template <class T>
  ObjectArg(const Ref<T>& ref) : ObjectArg(ref.get()) {}

  explicit operator bool() const { return object_ != nullptr; }
  Object* get() const { return object_; }
  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }

 private:
  Object* object_ = nullptr;
};

}  // namespace hall
