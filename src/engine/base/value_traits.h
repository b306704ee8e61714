// The conversions between Value and the types that fields, arguments and results can have. Part of value.h.
#pragma once

#include <array>
#include <limits>

#include "engine/base/value.h"

namespace hall {
namespace detail {

// Sets the declared fields of a boxed record, or the members of a message, from a map.
void FillRecord(const Value& record, const Value& members);
Tracked* FindReference(const Value& value, bool (*matches)(Tracked*), const std::type_info& wanted);
std::string ReferenceKind(const std::type_info& type);

// A Value's function as a typed callback.
template <class R, class... A>
struct Caller {
  // ValueTraits finds this again through std::function::target and hands back the original
  // function instead of wrapping it once more.
  Value function;
  R operator()(A... args) const {
    const std::array<Value, sizeof...(A)> arguments{Value(args)...};
    // Calls through a copy, which shares the function's content and keeps it alive if the handler
    // drops this callback while it runs.
    const Value result = Value(function).Call(arguments);
    if constexpr (!std::is_void_v<R>) return result.As<R>();
  }
};

// R is the declared return type, passed explicitly, so its reference and const decide the outcome.
// For a copyable record S, a result of S or const S& is copied into the value, while S& is lent by
// address and must outlive it. A type that cannot be copied is lent from a const reference too.
template <class R>
Value ResultValue(R&& result) {
  using T = std::remove_cvref_t<R>;
  constexpr bool kRecord = requires { ValueTraits<T>::kRecord; };
  constexpr bool kShared = !std::is_const_v<std::remove_reference_t<R>> || !std::is_copy_constructible_v<T>;
  if constexpr (kRecord && std::is_lvalue_reference_v<R> && kShared && !MessageType<T>) {
    return Value(&result);  // A single instance: the caller works on it, not on a copy.
  } else {
    return Value(result);
  }
}

// P is the parameter type as declared. Tracked objects, abstract types and non-const references
// bind to the object that the value holds; everything else is converted to a fresh T that lives
// until the call ends.
template <class P>
decltype(auto) Argument(Value::Arguments arguments, size_t index) {
  using T = std::remove_cvref_t<P>;
  static const Value kAbsent;
  const Value& value = index < arguments.size() ? arguments[index] : kAbsent;
  constexpr bool kChanged = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;
  if constexpr (TrackedType<T> || kChanged || std::is_abstract_v<T>) {
    T* const target = value.As<T*>();
    // A reference cannot be null, so a nil or missing argument is refused here rather than
    // dereferenced.
    if (!target) value.Refuse(TypeName(typeid(T)));
    return *target;
  } else {
    return value.As<T>();
  }
}

// Calls `function(leading..., arguments converted to P...)`. Missing arguments are nil; extra ones are
// ignored.
template <class R, class... P, class F, size_t... I, class... Leading>
Value Apply(const F& function, [[maybe_unused]] Value::Arguments arguments, std::index_sequence<I...>,
            Leading&... leading) {
  // The arguments are converted before the function runs, in no fixed order, so a ValueError from
  // one of them means that it was not called.
  if constexpr (std::is_void_v<R>) {
    std::invoke(function, leading..., Argument<P>(arguments, I)...);
    return {};
  } else {
    // The result becomes a Value within the same expression, while the converted arguments still
    // exist, so a const reference to one of them can be copied in time.
    return ResultValue<R>(std::invoke(function, leading..., Argument<P>(arguments, I)...));
  }
}

}  // namespace detail

// Messages and plain records are copied in. They come back from the same, or from a map of their members.
template <class T>
struct ValueTraits {
  // ResultValue probes for this member to tell records and messages from the types with a
  // specialization below, which leave it out.
  static constexpr bool kRecord = true;
  static std::string Kind() { return "struct:" + TypeName(typeid(T)); }
  static Value To(const T& record) {
    return ValueTraits<std::shared_ptr<T>>::To(std::make_shared<T>(record));
  }
  static T From(const Value& value) {
    if (const T* held = value.Get<T>()) return *held;
    if constexpr (std::is_default_constructible_v<T>) {
      T record{};
      // The temporary value borrows the address of record, so FillRecord writes straight into this
      // local, and the value is gone before record is returned.
      detail::FillRecord(Value(&record), value);
      return record;
    } else {
      value.Refuse(TypeName(typeid(T)));
    }
  }
};

template <>
struct ValueTraits<Value> {
  static std::string Kind() { return "any"; }
  static Value To(const Value& value) { return value; }
  static Value From(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> {
  static std::string Kind() { return "bool"; }
  static Value To(bool value) { return Value::OfBool(value); }
  static bool From(const Value& value) { return value.AsBool(); }
};

template <std::integral T>
struct ValueTraits<T> {
  static std::string Kind() { return "int"; }
  static Value To(T value) { return Value::OfInt(static_cast<int64_t>(value)); }
  static T From(const Value& value) {
    const int64_t number = value.AsInt();
    // Casting there and back exposes a loss: 300 as uint8_t becomes 44, and -1 as uint32_t becomes
    // 4294967295, so both are refused. A uint64_t passes whatever its bits, so numbers past the
    // int64_t range travel as negatives and come back whole.
    if (static_cast<int64_t>(static_cast<T>(number)) != number) value.Refuse("a smaller number");
    return static_cast<T>(number);
  }
};

template <std::floating_point T>
struct ValueTraits<T> {
  static std::string Kind() { return "float"; }
  static Value To(T value) { return Value::OfFloat(value); }
  static T From(const Value& value) { return static_cast<T>(value.AsFloat()); }
};

template <class T>
  requires std::is_enum_v<T>
struct ValueTraits<T> {
  static std::string Kind() {
    if constexpr (ScopedEnum<T>) return "enum:" + detail::EnumeratorNames(detail::kEnumerators<T>);
    return "int";
  }
  static Value To(T value) { return Value::OfInt(static_cast<int64_t>(value)); }
  static T From(const Value& value) {
    if constexpr (ScopedEnum<T>) {
      if (value.IsText()) {
        // The number found is used directly as the enum's value; a negative one means that the
        // name is unknown.
        const int found = detail::FindEnumerator(detail::kEnumerators<T>, value.AsText());
        if (found < 0) value.Refuse(Kind());
        return static_cast<T>(found);
      }
    }
    return static_cast<T>(value.AsInt());
  }
};

template <>
struct ValueTraits<std::string> {
  static std::string Kind() { return "string"; }
  static Value To(const std::string& text) { return text; }
  static std::string From(const Value& value) { return value.IsNumber() ? value.ToString() : value.AsText(); }
};

template <>
struct ValueTraits<std::string_view> {
  static std::string Kind() { return "string"; }
  static Value To(std::string_view text) { return text; }
  // The view points into the text that the value holds and must not outlive it. Unlike std::string
  // above, numbers are not turned into text, since nothing would hold their digits.
  static std::string_view From(const Value& value) { return value.AsText(); }
};

// Vectors are lists of numbers; they are also read from maps with x, y and z (or r, g, b and a).
template <class T>
  requires std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
           std::is_same_v<T, Color> || std::is_same_v<T, Rect>
struct ValueTraits<T> {
  static std::string Kind();
  static Value To(const T& vector);
  static T From(const Value& value);
};

template <class T>
struct ValueTraits<Ref<T>> {
  static std::string Kind() { return detail::ReferenceKind(typeid(T)); }
  static Value To(const Ref<T>& target) { return Value::OfReference(target.get()); }
  static Ref<T> From(const Value& value) {
    const auto matches = [](Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; };
    return dynamic_cast<T*>(detail::FindReference(value, matches, typeid(T)));
  }
};

template <detail::TrackedType T>
struct ValueTraits<T> {
  // A tracked object travels by identity, not as a copy. There is no From, so As<T>() does not
  // compile for it; ask for T* or Ref<T>.
  static Value To(const T& target) { return Value::OfReference(&target); }
};

// A message is copied. A pointer to a plain record is only borrowed, and must outlive the value.
template <class T>
struct ValueTraits<T*> {
  using Plain = std::remove_const_t<T>;
  static std::string Kind() { return detail::TrackedType<Plain> ? detail::ReferenceKind(typeid(T)) : "any"; }
  static Value To(T* target) {
    if (!target) return {};
    if constexpr (detail::TrackedType<Plain>) {
      return Value::OfReference(target);
    } else if constexpr (detail::MessageType<Plain> && std::is_const_v<T>) {
      // Only a pointer to const is copied, through New, which makes an empty message of the
      // target's own class. A mutable message takes the branch below and is lent, which lets a
      // record's From have its local message filled.
      const std::shared_ptr<Plain> copy(target->New());
      copy->CopyFrom(*target);
      return Value::OfMessage(copy);
    } else {
      // An aliasing shared pointer with an empty owner: it points at target but counts and frees
      // nothing.
      return ValueTraits<std::shared_ptr<T>>::To(std::shared_ptr<T>(std::shared_ptr<void>(), target));
    }
  }
  static T* From(const Value& value) {
    if constexpr (detail::TrackedType<Plain>) {
      return ValueTraits<Ref<Plain>>::From(value);
    } else {
      // The temporary shared pointer ends here, so the raw pointer is good only while the value or
      // another owner keeps the content.
      return ValueTraits<std::shared_ptr<T>>::From(value).get();
    }
  }
};

// Shared, not copied. An asset (a type with `kAssetKind` and `Load`) also comes from its address.
template <class T>
struct ValueTraits<std::shared_ptr<T>> {
  using Plain = std::remove_const_t<T>;
  static std::string Kind() {
    if constexpr (requires { Plain::kAssetKind; }) return std::string(Plain::kAssetKind);
    return "any";
  }
  static Value To(const std::shared_ptr<T>& content) {
    if constexpr (detail::MessageType<Plain>) {
      return Value::OfMessage(content);
    } else {
      return Value::OfBox(content, typeid(Plain));
    }
  }
  static std::shared_ptr<T> From(const Value& value) {
    if constexpr (requires { Plain::kAssetKind; }) {
      if (value.IsText()) return value.AsText().empty() ? nullptr : Plain::Load(value.AsText());
    }
    std::shared_ptr<T> content;
    if constexpr (detail::MessageType<Plain>) {
      content = std::dynamic_pointer_cast<T>(value.AsMessage());
    } else {
      content = std::static_pointer_cast<T>(value.Unbox(typeid(Plain)));
    }
    // Null is an answer only for nil; a value that holds something else is refused rather than
    // quietly lost.
    if (!content && !value.IsNil()) value.Refuse(TypeName(typeid(T)));
    return content;
  }
};

template <class T>
struct ValueTraits<std::optional<T>> {
  static std::string Kind() { return ValueTraits<T>::Kind(); }
  static Value To(const std::optional<T>& value) { return value ? Value(*value) : Value(); }
  // Nil stays distinct from zero: As<int>() on nil gives 0, while As<std::optional<int>>() gives
  // nullopt.
  static std::optional<T> From(const Value& value) {
    return value.IsNil() ? std::nullopt : std::optional<T>(value.As<T>());
  }
};

template <class T>
struct ValueTraits<std::vector<T>> {
  static std::string Kind() { return "list:" + ValueTraits<T>::Kind(); }
  static Value To(const std::vector<T>& items) {
    Value::List list;
    for (const T& item : items) list.push_back(Value(item));
    return list;
  }
  static std::vector<T> From(const Value& value) {
    std::vector<T> items;
    for (const Value& item : value.AsList()) items.push_back(item.As<T>());
    return items;
  }
};

template <class T, size_t N>
struct ValueTraits<std::array<T, N>> {
  static std::string Kind() { return "list:" + ValueTraits<T>::Kind(); }
  static Value To(const std::array<T, N>& items) { return Value::List(items.begin(), items.end()); }
  static std::array<T, N> From(const Value& value) {
    if (value.AsList().size() > N) value.Refuse("a shorter list");
    std::array<T, N> items{};
    // Indexing past the end gives nil, so a list of 1 and 2 read as three ints becomes 1, 2, 0,
    // while a list of four was refused above.
    for (size_t i = 0; i < N; ++i) items[i] = value[i].As<T>();
    return items;
  }
};

// Keys are texts or whole numbers; the numbers travel as their digits.
template <class K, class T, class Less>
struct ValueTraits<std::map<K, T, Less>> {
  static std::string Kind() { return "map:" + ValueTraits<T>::Kind(); }
  static Value To(const std::map<K, T, Less>& members) {
    Value::Map map;
    for (const auto& [key, member] : members) map.emplace(Value(key).ToString(), Value(member));
    return map;
  }
  static std::map<K, T, Less> From(const Value& value) {
    std::map<K, T, Less> members;
    // The map is walked in text order, where "10" comes before "2"; members sorts the converted
    // keys anew by Less. Should two texts convert to one key, the first stays, as emplace does not
    // replace.
    for (const auto& [key, member] : value.AsMap())
      members.emplace(Value(key).As<K>(), member.template As<T>());
    return members;
  }
};

template <class R, class... A>
struct ValueTraits<std::function<R(A...)>> {
  static std::string Kind() { return "handler"; }
  static Value To(const std::function<R(A...)>& callback) {
    if (!callback) return {};
    // A callback that began as a Value gives that same function back, so round trips add no
    // layers. This works only for the exact signature, since target compares types.
    if (const auto* caller = callback.template target<detail::Caller<R, A...>>()) return caller->function;
    return Value::Function([callback](Value::Arguments arguments) {
      return detail::Apply<R, A...>(callback, arguments, std::index_sequence_for<A...>());
    });
  }
  static std::function<R(A...)> From(const Value& value) {
    if (value.IsNil()) return nullptr;
    if (value.kind() != Value::Kind::Function) value.Refuse("a function");
    return detail::Caller<R, A...>{value};
  }
};

// As a value, an event is the handlers that a template or a script gave it; those of code stay out of sight.
template <class... A>
struct ValueTraits<Event<A...>> {
  using Callback = typename Event<A...>::Callback;
  static std::string Kind() { return "handler"; }
  static Value To(const Event<A...>& event) {
    Value::List handlers;
    event.Each(
        [](void* callback, void* found) {
          // target returns null for a callable of another type, which is how handlers set by code
          // are left out. The callback arrives as void*, so this cast must name the type that
          // Event stores.
          const auto* caller =
              static_cast<Callback*>(callback)->template target<detail::Caller<void, A...>>();
          if (caller) static_cast<Value::List*>(found)->push_back(caller->function);
        },
        &handlers);
    return handlers;
  }
  static Event<A...> From(const Value& value) {
    Event<A...> event;
    // A lone handler is treated as a list of one. Nil becomes a single nil item, which the loop
    // skips, so the event stays empty.
    for (const Value& handler : value.kind() == Value::Kind::List ? value.AsList() : Value::List(1, value)) {
      if (!handler.IsNil()) event.Append(nullptr, std::make_shared<Callback>(handler.As<Callback>()));
    }
    return event;
  }
};

}  // namespace hall
