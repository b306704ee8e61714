/*
 * Finds described types and reads, writes and calls their members by name. Types keeps one
 * TypeInfo per C++ type, reachable by type or by name, and each links to its base, so a search
 * climbs from the derived type upwards. GetField, SetField and CallMethod ask Types::Of for the
 * type and then run the FieldInfo or MethodInfo found there. Fields of messages go through
 * GetMember and SetMember instead.
 */
#include "engine/base/type.h"

#include "engine/base/message_values.h"

namespace hall {
namespace {

const FieldInfo& DeclaredField(const Value& self, std::string_view name) {
  const TypeInfo* const type = The<Types>().Of(self);
  const FieldInfo* const field = type ? type->FindField(name) : nullptr;
  if (!field) throw ValueError(fmt::format("{} has no field {}", self.ToString(), name));
  return *field;
}

const MethodInfo* DeclaredMethod(const Value& self, std::string_view name) {
  const TypeInfo* const type = The<Types>().Of(self);
  return type ? type->FindMethod(name) : nullptr;
}

// Lists the type's own members; inherited ones have to be looked up through the name under "base".
Value SchemaOf(const TypeInfo& type) {
  Value::Map fields;
  for (const auto& field : type.fields) fields[field->name] = field->kind;
  Value::List methods;
  for (const auto& [name, method] : type.methods) methods.emplace_back(name);
  Value::Map schema{{"component", type.newComponent != nullptr}, {"fields", fields}, {"methods", methods}};
  if (type.base) schema["base"] = type.base->name;
  return schema;
}

}  // namespace

FieldInfo::~FieldInfo() = default;
MethodInfo::~MethodInfo() = default;

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  // Own fields come first, so a field hides one of the same name in a base. Within one type the
  // first declared wins.
  for (const auto& candidate : fields) {
    if (candidate->name == field) return candidate.get();
  }
  return base ? base->FindField(field) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
  const auto found = methods.find(method);
  if (found != methods.end()) return found->second.get();
  return base ? base->FindMethod(method) : nullptr;
}

bool TypeInfo::Is(const TypeInfo& other) const { return this == &other || (base && base->Is(other)); }

void TypeInfo::AddField(FieldInfo* field, std::string_view fieldName, std::string kind, bool stored) {
  fields.emplace_back(field);
  field->name = fieldName;
  field->kind = std::move(kind);
  field->stored = stored;
}

void TypeInfo::AddMethod(MethodInfo* method, std::string_view methodName, bool isStatic) {
  // Takes ownership. Declaring a name again deletes the earlier method and puts this one in its
  // place.
  methods[std::string(methodName)].reset(method);
  method->isStatic = isStatic;
}

const TypeInfo* Types::Find(std::string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : &found->second;
}

const TypeInfo* Types::Of(const Value& value) const {
  // typeid of the dereferenced pointer gives the object's actual class. If that class was not
  // added the result is null, even when its base was.
  if (const Tracked* target = value.AsReference()) return Find(typeid(*target));
  return value.BoxedType() ? Find(*value.BoxedType()) : nullptr;
}

Value Types::Schema() const {
  Value::Map schema;
  for (const auto& [name, type] : byName_) schema[name] = SchemaOf(*type);
  return schema;
}

TypeInfo& Types::Enter(const std::type_info& type, std::string_view name) {
  // An unordered_map keeps its elements in place as it grows. byName_, the `base` pointers and
  // Add, which enters bases while it holds this reference, depend on that.
  TypeInfo& info = byType_[type];
  // Entering a known type without a name must not undo a name given to it earlier.
  if (name.empty() && !info.name.empty()) return info;
  info.name = name.empty() ? TypeName(type) : std::string(name);
  // emplace leaves an existing entry alone, so a name stays with the type that took it first; the
  // other can still be found by its C++ type.
  const auto [entry, added] = byName_.emplace(info.name, &info);
  if (entry->second != &info) ReportFault("two types are called {}", info.name);
  return info;
}

Value GetField(const Value& self, std::string_view name) {
  if (const auto message = self.AsMessage()) return GetMember(*message, name);
  return DeclaredField(self, name).Get(self);
}

void SetField(const Value& self, std::string_view name, const Value& value) {
  try {
    if (const auto message = self.AsMessage()) return SetMember(*message, name, value);
    DeclaredField(self, name).Set(self, value);
  } catch (const ValueError& error) {
    // Puts the place before the reason, as in "Door.knob: wanted a number, got a list".
    throw ValueError(fmt::format("{}.{}: {}", self.ToString(), name, error.what()));
  }
}

Value CallMethod(const Value& self, std::string_view name, Value::Arguments arguments) {
  // The target's own method wins over its companions', which are tried in order. DeclaredMethod
  // returns null instead of throwing so that this search can go on.
  if (const MethodInfo* method = DeclaredMethod(self, name)) return method->Call(self, arguments);
  if (Tracked* target = self.AsReference()) {
    for (Tracked* companion : target->Companions()) {
      if (const MethodInfo* method = DeclaredMethod(companion, name))
        return method->Call(companion, arguments);
    }
  }
  throw ValueError(fmt::format("{} has no method {}", self.ToString(), name));
}

}  // namespace hall
