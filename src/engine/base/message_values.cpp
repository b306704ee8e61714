/*
 * Reads and writes protobuf messages by member name through reflection, turning members into Value
 * and back. Each access by name first finds the member's descriptor, then goes through one switch
 * for reading and one for writing, both of which take single members and items of repeated ones.
 * Sub-messages recurse: MessageToMap hands itself down as the converter, while WriteItem and
 * FillMessage call each other through SetMember until the nested values are used up.
 */
#include "engine/base/message_values.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace hall {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Stands in for an index where the member isn't repeated; real indexes start at 0, so the two
// can't be confused.
constexpr int kSingle = -1;

const FieldDescriptor& Member(const Message& message, std::string_view name) {
  const FieldDescriptor* const member = message.GetDescriptor()->FindFieldByName(std::string(name));
  if (!member) throw ValueError(fmt::format("{} has no member {}", MessageName(message), name));
  return *member;
}

// The caller chooses through `nested` what a sub-message becomes: GetMember wraps it as a message,
// MessageToMap turns it into a map. The other kinds return from the switch, so only sub-messages
// reach the code below it.
Value ReadItem(const Message& m, const FieldDescriptor* f, int index, Value (*nested)(const Message&)) {
  const Reflection& r = *m.GetReflection();
  const bool one = index == kSingle;
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return one ? r.GetInt32(m, f) : r.GetRepeatedInt32(m, f, index);
    case FieldDescriptor::CPPTYPE_INT64: return one ? r.GetInt64(m, f) : r.GetRepeatedInt64(m, f, index);
    case FieldDescriptor::CPPTYPE_UINT32: return one ? r.GetUInt32(m, f) : r.GetRepeatedUInt32(m, f, index);
    case FieldDescriptor::CPPTYPE_UINT64: return one ? r.GetUInt64(m, f) : r.GetRepeatedUInt64(m, f, index);
    case FieldDescriptor::CPPTYPE_DOUBLE: return one ? r.GetDouble(m, f) : r.GetRepeatedDouble(m, f, index);
    case FieldDescriptor::CPPTYPE_FLOAT: return one ? r.GetFloat(m, f) : r.GetRepeatedFloat(m, f, index);
    case FieldDescriptor::CPPTYPE_BOOL: return one ? r.GetBool(m, f) : r.GetRepeatedBool(m, f, index);
    case FieldDescriptor::CPPTYPE_ENUM:
      return one ? r.GetEnumValue(m, f) : r.GetRepeatedEnumValue(m, f, index);
    case FieldDescriptor::CPPTYPE_STRING: return one ? r.GetString(m, f) : r.GetRepeatedString(m, f, index);
    case FieldDescriptor::CPPTYPE_MESSAGE: break;
  }
  // Reflection would give the default instance for an unset sub-message, which looks like a
  // present but empty one, so presence is tested first. Items of a repeated member have no
  // presence of their own.
  if (one && !r.HasField(m, f)) return {};
  return nested(one ? r.GetMessage(m, f) : r.GetRepeatedMessage(m, f, index));
}

Value Read(const Message& message, const FieldDescriptor* member, Value (*nested)(const Message&)) {
  if (!member->is_repeated()) return ReadItem(message, member, kSingle, nested);
  Value::List items;
  for (int i = 0; i < message.GetReflection()->FieldSize(message, member); ++i) {
    items.push_back(ReadItem(message, member, i, nested));
  }
  return items;
}

// Text is looked up by the name of the enum value, anything else by number. A number that the enum
// doesn't declare is refused too, so the setters get declared numbers only.
int EnumNumber(const FieldDescriptor& member, const Value& value) {
  const auto& type = *member.enum_type();
  const auto* found =
      value.IsText() ? type.FindValueByName(value.AsText()) : type.FindValueByNumber(value.As<int>());
  if (!found) value.Refuse("a value of " + type.name());
  return found->number();
}

// Sets a single member, or appends to a repeated one.
void WriteItem(Message* m, const FieldDescriptor* f, const Value& v) {
  const Reflection& r = *m->GetReflection();
  // Takes both member functions and picks one by the member's kind, so each case below names its
  // pair once and converts the value once.
  const auto write = [&](auto set, auto add, auto item) { (r.*(f->is_repeated() ? add : set))(m, f, item); };
  switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return write(&Reflection::SetInt32, &Reflection::AddInt32, v.As<int32_t>());
    case FieldDescriptor::CPPTYPE_INT64:
      return write(&Reflection::SetInt64, &Reflection::AddInt64, v.AsInt());
    case FieldDescriptor::CPPTYPE_UINT32:
      return write(&Reflection::SetUInt32, &Reflection::AddUInt32, v.As<uint32_t>());
    case FieldDescriptor::CPPTYPE_UINT64:
      return write(&Reflection::SetUInt64, &Reflection::AddUInt64, v.As<uint64_t>());
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return write(&Reflection::SetDouble, &Reflection::AddDouble, v.AsFloat());
    case FieldDescriptor::CPPTYPE_FLOAT:
      return write(&Reflection::SetFloat, &Reflection::AddFloat, v.As<float>());
    case FieldDescriptor::CPPTYPE_BOOL: return write(&Reflection::SetBool, &Reflection::AddBool, v.AsBool());
    case FieldDescriptor::CPPTYPE_ENUM:
      return write(&Reflection::SetEnumValue, &Reflection::AddEnumValue, EnumNumber(*f, v));
    case FieldDescriptor::CPPTYPE_STRING:
      return write(&Reflection::SetString, &Reflection::AddString, v.As<std::string>());
    case FieldDescriptor::CPPTYPE_MESSAGE:
      // Asking for the mutable sub-message already makes it present, so an empty map still sets
      // it.
      return FillMessage(f->is_repeated() ? *r.AddMessage(m, f) : *r.MutableMessage(m, f), v);
  }
}

}  // namespace

std::string MessageName(const Message& message) { return message.GetDescriptor()->name(); }

std::shared_ptr<Message> NewMessageNamed(std::string_view name) {
  // The first match wins. The empty prefix comes first, so a name given with its package is found
  // as it stands before any prefix is tried.
  for (const std::string package : {"", "hall.", "hall.pb.", "hall.rows."}) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    if (const auto* type = pool->FindMessageTypeByName(package + std::string(name))) {
      return std::shared_ptr<Message>(
          google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    }
  }
  return nullptr;
}

Value GetMember(const Message& message, std::string_view name) {
  return Read(message, &Member(message, name), [](const Message& nested) { return Value(&nested); });
}

void SetMember(Message& message, std::string_view name, const Value& value) {
  const FieldDescriptor& member = Member(message, name);
  // Clearing first makes a list replace the old items, since WriteItem would append to them, and
  // lets nil leave a single member absent. A value refused further on finds the old content
  // already gone.
  message.GetReflection()->ClearField(&message, &member);
  if (member.is_repeated()) {
    for (const Value& item : value.AsList()) WriteItem(&message, &member, item);
  } else if (!value.IsNil()) {
    WriteItem(&message, &member, value);
  }
}

bool HasMember(const Message& message, std::string_view name) {
  const FieldDescriptor& member = Member(message, name);
  const Reflection& reflection = *message.GetReflection();
  return member.is_repeated() ? reflection.FieldSize(message, &member) > 0
                              : reflection.HasField(message, &member);
}

Value MessageToMap(const Message& message) {
  std::vector<const FieldDescriptor*> present;
  message.GetReflection()->ListFields(message, &present);
  Value::Map members;
  for (const FieldDescriptor* member : present) members[member->name()] = Read(message, member, MessageToMap);
  return members;
}

// A message replaces the whole content and must have the very same descriptor. A map changes only
// the members it names: filling {a: 1} leaves a member b as it was.
void FillMessage(Message& message, const Value& members) {
  if (const auto other = members.AsMessage()) {
    if (other->GetDescriptor() != message.GetDescriptor()) members.Refuse(MessageName(message));
    return message.CopyFrom(*other);
  }
  for (const auto& [name, member] : members.AsMap()) SetMember(message, name, member);
}

}  // namespace hall
