// A value of any type: what templates hold, notifications and window parameters carry, and scripts exchange.
// Copies are cheap and share their content.
//
//   Value body = 42;             body.As<int>()         converts, or throws ValueError
//   Value body = reply;          body.Get<pb::Reply>()  the message or record inside, or null
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/type_name.h"

namespace google::protobuf {
class Message;
}

namespace hall {

// How a T becomes a Value and back: `To`, `From`, and `Kind`, its name in the packer's schema.
template <class T>
struct ValueTraits;

class ValueError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

namespace detail {

template <class T>
concept MessageType = std::is_class_v<T> && std::is_base_of_v<google::protobuf::Message, T>;
template <class T>
concept TrackedType = std::is_class_v<T> && std::is_base_of_v<Tracked, T>;

}  // namespace detail

class Value {
 public:
  enum class Kind { Nil, Bool, Int, Float, Text, List, Map, Reference, Function, Message, Box };
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value, std::less<>>;
  using Arguments = std::span<const Value>;
  using Function = std::function<Value(Arguments)>;
  struct Binding;

  Value() noexcept;
  Value(std::nullptr_t) noexcept;
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(List items);
  Value(Map members);
  Value(Function function);
  Value(Binding binding);
  template <class T>
    requires(!std::is_same_v<T, Value> && !std::is_array_v<T>)
  Value(const T& value) : Value(ValueTraits<T>::To(value)) {}

  Value(const Value&) noexcept;
  Value(Value&&) noexcept;
  Value& operator=(const Value&) noexcept;
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value OfBool(bool value);
  static Value OfInt(int64_t value);
  static Value OfFloat(double value);
  static Value OfReference(const Tracked* target);
  static Value OfMessage(std::shared_ptr<const google::protobuf::Message> message);
  static Value OfBox(std::shared_ptr<const void> content, const std::type_info& type);

  Kind kind() const { return kind_; }
  bool IsNil() const { return kind_ == Kind::Nil; }
  bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float; }
  bool IsText() const { return kind_ == Kind::Text; }

  // Nil converts to zero, empty or null.
  template <class T>
  T As() const {
    return ValueTraits<T>::From(*this);
  }

  // The fallback when this is nil or does not convert.
  template <class T>
  T Or(T fallback) const {
    try {
      return IsNil() ? fallback : As<T>();
    } catch (const ValueError&) {
      return fallback;
    }
  }

  // The object, message or record held, if it is a T.
  template <class T>
  auto* Get() const {
    if constexpr (detail::TrackedType<T>) {
      return dynamic_cast<T*>(AsReference());
    } else if constexpr (detail::MessageType<T>) {
      return dynamic_cast<const T*>(AsMessage().get());
    } else {
      return static_cast<T*>(Unbox(typeid(T)).get());
    }
  }

  // These throw ValueError for another kind.
  bool AsBool() const;
  int64_t AsInt() const;
  double AsFloat() const;
  const std::string& AsText() const;
  const List& AsList() const;
  const Map& AsMap() const;
  Value Call(Arguments arguments = {}) const;

  // These give null for another kind.
  Tracked* AsReference() const;
  std::shared_ptr<google::protobuf::Message> AsMessage() const;
  std::shared_ptr<void> Unbox(const std::type_info& type) const;
  const Function* AsFunction() const;
  const Binding* AsBinding() const;
  // Whether nothing else holds the same content.
  bool Unshared() const { return content_.use_count() == 1; }
  const std::type_info* BoxedType() const { return kind_ == Kind::Box ? boxed_ : nullptr; }

  // A member of a map or an item of a list; nil when there is none.
  const Value& operator[](std::string_view name) const;
  const Value& operator[](size_t index) const;

  // Scalars and texts by content, everything else by identity.
  bool Same(const Value& other) const;
  // For logs and errors; numbers and texts as they read.
  std::string ToString() const;
  [[noreturn]] void Refuse(std::string_view wanted) const;

 private:
  Value(Kind kind, std::shared_ptr<void> content);

  Kind kind_ = Kind::Nil;
  union {
    int64_t int_ = 0;
    double float_;
    const std::type_info* boxed_;
  };
  std::shared_ptr<void> content_;
};

// A function that calls a declared method by name. Unlike other functions, it can follow its target into a
// clone.
struct Value::Binding {
  Ref<Tracked> target;
  std::string method;
  List arguments;  // Passed ahead of the caller's.
};

// Finds what a text stands for where a reference is wanted: the prototype of the template at that address.
struct NamedReferences {
  std::function<Tracked*(std::string_view)> find;
};

}  // namespace hall

#include "engine/base/value_traits.h"
