// A class declares its fields and operations once; that declaration serves templates, cloning and scripts.
// Only source files include this; a header gets by with `static void Describe(Type<Door>&)` and fwd.h.
//
//   void Door::Describe(Type<Door>& type) {
//     type.Base<Widget>().Field("knob", &Door::knob_).Property("open", &Door::Open, &Door::SetOpen);
//     type.Method("Knock", &Door::Knock);
//   }
//   types.Add<Door>();  // in the feature's Register function
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/fwd.h"
#include "engine/base/registry.h"
#include "engine/base/value.h"

namespace hall {

class FieldInfo {
 public:
  virtual ~FieldInfo();
  virtual Value Get(const Value& self) const = 0;
  virtual void Set(const Value& self, const Value& value) const = 0;
  virtual void Copy(const Value& from, const Value& to) const { Set(to, Get(from)); }
  // Where the numbers of a plain member made of floats lie in `self`, for what writes it in every frame;
  // null for any other.
  virtual float* FloatsAt(const Value& /*self*/) const { return nullptr; }

  std::string name;
  std::string kind;
  bool stored = true;  // False for what only scripts and clips use, which cloning leaves alone.
};

class MethodInfo {
 public:
  virtual ~MethodInfo();
  virtual Value Call(const Value& self, Value::Arguments arguments) const = 0;

  bool isStatic = false;
};

struct TypeInfo {
  // These look in the bases too.
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
  bool Is(const TypeInfo& other) const;

  void AddField(FieldInfo* field, std::string_view name, std::string kind, bool stored);
  void AddMethod(MethodInfo* method, std::string_view name, bool isStatic);

  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<std::unique_ptr<FieldInfo>> fields;  // In the order of declaration, which is that of loading.
  std::map<std::string, std::unique_ptr<MethodInfo>, std::less<>> methods;
  Component* (*newComponent)() = nullptr;
  Value (*newValue)() = nullptr;  // For a plain record, a proxy or a mediator that scripts may make.
  Value (*single)() = nullptr;
};

// Every described type of the running client. `The<Types>()`.
class Types {
 public:
  // The name defaults to the class's own. A class without a `Describe` of its own inherits its base's.
  template <class T>
  const TypeInfo& Add(std::string_view name = {});
  template <class First, class Second, class... Rest>
  void Add() {
    Add<First>(), Add<Second>(), (Add<Rest>(), ...);
  }

  // For a class whose header should not know about this, such as a set of free functions under a name.
  template <class T>
  Type<T> Declare(std::string_view name = {}) {
    return Type<T>(*this, Enter(typeid(T), name));
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& type) const;
  // The type of the object or record that the value holds.
  const TypeInfo* Of(const Value& value) const;

  // What the packer checks templates against.
  Value Schema() const;

 private:
  TypeInfo& Enter(const std::type_info& type, std::string_view name);

  std::unordered_map<std::type_index, TypeInfo> byType_;
  std::map<std::string, const TypeInfo*, std::less<>> byName_;
};

// By name, on an object, component, record or message. They throw ValueError when there is no such member.
// A method is also looked for on the target's companions: an object's components.
Value GetField(const Value& self, std::string_view name);
void SetField(const Value& self, std::string_view name, const Value& value);
Value CallMethod(const Value& self, std::string_view name, Value::Arguments arguments = {});

namespace detail {

template <class T>
T& Self(const Value& self) {
  T* const target = self.Get<T>();
  if (!target) self.Refuse(TypeName(typeid(T)));
  return *target;
}

template <class T, class F, class Pointer>
struct MemberField final : FieldInfo {
  explicit MemberField(Pointer member) : member(member) {}
  Value Get(const Value& self) const override { return Value(Self<T>(self).*member); }
  void Set(const Value& self, const Value& value) const override { Self<T>(self).*member = value.As<F>(); }
  void Copy(const Value& from, const Value& to) const override {
    Self<T>(to).*member = Self<T>(from).*member;
  }
  float* FloatsAt(const Value& self) const override {
    if constexpr (std::is_same_v<F, float> || std::is_same_v<F, Vec2> || std::is_same_v<F, Vec3> ||
                  std::is_same_v<F, Color>) {
      return reinterpret_cast<float*>(&(Self<T>(self).*member));
    } else {
      return nullptr;
    }
  }
  Pointer member;
};

template <class T, class F, class Getter, class Setter>
struct PropertyField final : FieldInfo {
  PropertyField(Getter get, Setter set) : get(get), set(set) {}
  Value Get(const Value& self) const override { return ResultValue(std::invoke(get, Self<T>(self))); }
  void Set(const Value& self, const Value& value) const override {
    if constexpr (std::is_null_pointer_v<Setter>) {
      throw ValueError(name + " cannot be set");
    } else {
      std::invoke(set, Self<T>(self), value.As<F>());
    }
  }
  void Copy(const Value& from, const Value& to) const override {
    if constexpr (!std::is_null_pointer_v<Setter>)
      std::invoke(set, Self<T>(to), F(std::invoke(get, Self<T>(from))));
  }
  Getter get;
  Setter set;
};

// T is void for a static method.
template <class T, class F, class R, class... P>
struct Method final : MethodInfo {
  explicit Method(F function) : function(function) {}
  Value Call(const Value& self, Value::Arguments arguments) const override {
    if constexpr (std::is_void_v<T>) {
      return Apply<R, P...>(function, arguments, std::index_sequence_for<P...>());
    } else {
      return Apply<R, P...>(function, arguments, std::index_sequence_for<P...>(), Self<T>(self));
    }
  }
  F function;
};

template <class B>
B* DescribedBy(void (*)(Type<B>&));

}  // namespace detail

template <class T>
class Type {
 public:
  Type(Types& types, TypeInfo& info) : types_(types), info_(info) {}

  // Takes on the base's fields and methods. Not needed for Component itself.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = &types_.Add<B>();
    return *this;
  }

  // `kind` overrides the type's own in the schema: "atlas", "text_id", "sound_key".
  template <class F, class C>
  Type& Field(std::string_view name, F C::* member, std::string_view kind = {}) {
    info_.AddField(new detail::MemberField<T, F, F C::*>(member), name, KindOf<F>(kind), true);
    return *this;
  }

  // A field behind a getter and a setter: member functions, or lambdas that take the T first.
  template <class Getter, class Setter>
  Type& Property(std::string_view name, Getter get, Setter set, std::string_view kind = {}) {
    return AddProperty(name, get, set, kind, true);
  }

  // Another view of stored fields, or a figure to read: templates, clips and scripts use it, cloning does
  // not.
  template <class Getter, class Setter = std::nullptr_t>
  Type& Computed(std::string_view name, Getter get, Setter set = nullptr) {
    return AddProperty(name, get, set, {}, false);
  }

  template <class R, class C, class... P>
  Type& Method(std::string_view name, R (C::*method)(P...)) {
    return AddMethod<T, R, P...>(name, method);
  }
  template <class R, class C, class... P>
  Type& Method(std::string_view name, R (C::*method)(P...) const) {
    return AddMethod<T, R, P...>(name, method);
  }
  // A function or captureless lambda that takes the T first.
  template <class R, class S, class... P>
  Type& Method(std::string_view name, R (*function)(S&, P...)) {
    return AddMethod<T, R, P...>(name, function);
  }
  template <class Lambda>
    requires std::is_class_v<Lambda>
  Type& Method(std::string_view name, Lambda lambda) {
    return Method(name, +lambda);
  }

  template <class R, class... P>
  Type& Static(std::string_view name, R (*function)(P...)) {
    return AddMethod<void, R, P...>(name, function);
  }
  template <class Lambda>
    requires std::is_class_v<Lambda>
  Type& Static(std::string_view name, Lambda lambda) {
    return Static(name, +lambda);
  }

  // The class has one instance, `The<T>()`; scripts reach its members through the class's name.
  Type& Single() {
    info_.single = [] { return Value(&The<T>()); };
    return *this;
  }

  // Scripts may make one of this plain record by calling the class's name.
  Type& Constructible() {
    static_assert(!detail::TrackedType<T>);
    info_.newValue = [] { return Value(std::make_shared<T>()); };
    return *this;
  }

 private:
  template <class F>
  static std::string KindOf(std::string_view given) {
    if constexpr (requires { ValueTraits<F>::Kind(); }) {
      if (given.empty()) return ValueTraits<F>::Kind();
    }
    return given.empty() ? "any" : std::string(given);
  }

  template <class Getter, class Setter>
  Type& AddProperty(std::string_view name, Getter get, Setter set, std::string_view kind, bool stored) {
    using F = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    info_.AddField(new detail::PropertyField<T, F, Getter, Setter>(get, set), name, KindOf<F>(kind), stored);
    return *this;
  }

  template <class Self, class R, class... P, class F>
  Type& AddMethod(std::string_view name, F function) {
    info_.AddMethod(new detail::Method<Self, F, R, P...>(function), name, std::is_void_v<Self>);
    return *this;
  }

  Types& types_;
  TypeInfo& info_;
};

template <class T>
const TypeInfo& Types::Add(std::string_view name) {
  const bool known = Find(typeid(T)) != nullptr;
  TypeInfo& info = Enter(typeid(T), name);
  if (known) return info;
  if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
    info.newComponent = []() -> Component* { return new T(); };
  }
  Type<T> type(*this, info);
  if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
    type.template Base<std::conditional_t<true, Component, T>>();
  }
  if constexpr (requires { T::Describe(type); }) {
    T::Describe(type);
  } else if constexpr (requires { detail::DescribedBy(&T::Describe); }) {
    type.template Base<std::remove_pointer_t<decltype(detail::DescribedBy(&T::Describe))>>();
  }
  return info;
}

}  // namespace hall
