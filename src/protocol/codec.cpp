/*
 * Puts a filled-in copy of a message on the wire, and reads one back while refusing values that do
 * not fit the schema. Both directions pass through the same recursive walk, CheckValues: encoding
 * runs it after filling and before writing, decoding runs it after the library's parse. The walk
 * follows a list of the members worth looking at, made once for a type in a thread and then
 * reused. Message types and schema files are found by name in the library's generated pool.
 */
#include "protocol/codec.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace hall {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

constexpr std::string_view kPackage = "hall.pb.";
constexpr std::string_view kSchemaFolder = "protocol/";
// Marks the value that an enumeration has only in memory; see lobby/result.proto.
constexpr std::string_view kUnsetSuffix = "_UNSET";

template <typename Visit>
void ForEachChild(pb::Message& message, const google::protobuf::Reflection& reflection,
                  const FieldDescriptor& field, Visit visit) {
  if (field.is_repeated()) {
    for (int i = 0, count = reflection.FieldSize(message, &field); i < count; ++i) {
      visit(*reflection.MutableRepeatedMessage(&message, &field, i));
    }
  } else if (reflection.HasField(message, &field)) {
    // MutableMessage creates an absent member, so without the HasField test merely visiting would
    // add an empty message to the encoding.
    visit(*reflection.MutableMessage(&message, &field));
  }
}

[[noreturn]] void Refuse(const FieldDescriptor& field) {
  throw CodecError(
      fmt::format("{}.{} holds no value of its type", field.containing_type()->name(), field.name()));
}

// What has to be looked at in a decoded message of one type: the members that hold messages, and the
// required enumerations whose in-memory-only value must not have come over the wire.
struct Checks {
  const Descriptor* type = nullptr;
  std::vector<const FieldDescriptor*> messages;
  // The number is the one that the member must not hold. An enumeration with two such names gives
  // two pairs.
  std::vector<std::pair<const FieldDescriptor*, int>> unset_values;
};

Checks MakeChecks(const Descriptor& type) {
  Checks checks{.type = &type};
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.type() == FieldDescriptor::TYPE_MESSAGE) checks.messages.push_back(&field);
    if (field.type() != FieldDescriptor::TYPE_ENUM || !field.is_required()) continue;
    const auto& values = *field.enum_type();
    for (int v = 0; v < values.value_count(); ++v) {
      // The name decides, not the number: a value counts through its suffix, whatever number it
      // has.
      if (values.value(v)->name().ends_with(kUnsetSuffix)) {
        checks.unset_values.emplace_back(&field, values.value(v)->number());
      }
    }
  }
  return checks;
}

// Each receiving thread keeps its own, so that decoding takes no lock. They are found by the message's
// reflection, which is one to a type: the look-up that gives it would take another for the descriptor.
const Checks& ChecksFor(const pb::Message& message, const google::protobuf::Reflection& reflection) {
  thread_local std::unordered_map<const google::protobuf::Reflection*, Checks> known;
  auto found = known.find(&reflection);
  // CheckValues keeps the returned reference while its recursion adds other types here. That works
  // because an unordered_map does not move its elements when it grows; a container that does would
  // leave the reference dangling.
  if (found == known.end()) found = known.emplace(&reflection, MakeChecks(*message.GetDescriptor())).first;
  return found->second;
}

// The library files a value that does not fit its member among the undeclared fields, under the member's tag.
void CheckValues(const pb::Message& message) {
  const auto& reflection = *message.GetReflection();
  const Checks& checks = ChecksFor(message, reflection);
  const auto& undeclared = reflection.GetUnknownFields(message);
  for (int i = 0; i < undeclared.field_count(); ++i) {
    // If tag 3 is an enumeration of 0 to 2 and the bytes carry 7, the parse leaves the member
    // unset and files 7 under tag 3. Finding that tag declared is what gives the error away. A tag
    // that the type does not declare passes.
    if (const auto* field = checks.type->FindFieldByNumber(undeclared.field(i).number())) Refuse(*field);
  }
  for (const auto& [field, unset] : checks.unset_values) {
    // An absent member reads as its default, which may be the very value looked for. Without
    // HasField, a required member that is merely missing would be refused on decoding.
    if (reflection.HasField(message, field) && reflection.GetEnumValue(message, field) == unset)
      Refuse(*field);
  }
  for (const FieldDescriptor* field : checks.messages) {
    if (field->is_repeated()) {
      for (int i = 0, count = reflection.FieldSize(message, field); i < count; ++i)
        CheckValues(reflection.GetRepeatedMessage(message, field, i));
    } else if (reflection.HasField(message, field)) {
      // For an absent member GetMessage gives the default instance, so without the test above a
      // type that contains itself would recurse without end.
      CheckValues(reflection.GetMessage(message, field));
    }
  }
}

// Setting a member marks it as present even when the value is 0, and that is what brings it into
// the encoding.
void SetToZero(pb::Message& message, const FieldDescriptor& field) {
  const auto& reflection = *message.GetReflection();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return reflection.SetInt32(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_INT64: return reflection.SetInt64(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_UINT32: return reflection.SetUInt32(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_FLOAT: return reflection.SetFloat(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_BOOL: return reflection.SetBool(&message, &field, false);
    // Zero may not be a value of the enumeration. The library then files it among the undeclared
    // fields, and CheckValues refuses it there; a zero whose name ends in kUnsetSuffix is refused
    // by the other test.
    case FieldDescriptor::CPPTYPE_ENUM: return reflection.SetEnumValue(&message, &field, 0);
    default: return;  // An unset string stays off the wire.
  }
}

void FillRequiredScalars(pb::Message& message) {
  const auto& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.type() == FieldDescriptor::TYPE_MESSAGE) {
      // Children that are present are filled whether or not they are required themselves.
      ForEachChild(message, *message.GetReflection(), field, FillRequiredScalars);
    } else if (field.is_required() && !message.GetReflection()->HasField(message, &field)) {
      SetToZero(message, field);
    }
  }
}

std::vector<const FileDescriptor*> FindSchemaFiles() {
  std::vector<std::string> names;
  // The database knows every registered file, even one whose descriptor has not been built yet.
  // Asking the pool by name below builds it.
  DescriptorPool::internal_generated_database()->FindAllFileNames(&names);
  std::vector<const FileDescriptor*> files;
  for (const std::string& name : names) {
    if (name.starts_with(kSchemaFolder))
      files.push_back(DescriptorPool::generated_pool()->FindFileByName(name));
  }
  return files;
}

}  // namespace

void EncodeMessage(const pb::Message& message, std::string& out) {
  // The filling works on a copy, so the caller's message does not gain members that it never set.
  const std::unique_ptr<pb::Message> complete(message.New());
  complete->CopyFrom(message);
  FillRequiredScalars(*complete);
  // This must come before the append: when it throws, `out` is still as it was.
  CheckValues(*complete);
  // Required strings and messages may still be unset here, which the Partial variant accepts.
  complete->AppendPartialToString(&out);
}

std::string EncodeMessage(const pb::Message& message) {
  std::string bytes;
  EncodeMessage(message, bytes);
  return bytes;
}

void DecodeMessage(std::string_view bytes, pb::Message& message) {
  message.Clear();
  DecodeIntoEmpty(bytes, message);
}

void DecodeIntoEmpty(std::string_view bytes, pb::Message& message) {
  // Merging adds to what the message holds, so leftovers would survive and repeated members would
  // grow; hence the need for an empty one. Missing required members pass.
  if (!message.ParseFrom<pb::Message::kMergePartial>(
          google::protobuf::StringPiece(bytes.data(), bytes.size()))) {
    throw CodecError(fmt::format("{} is cut short or malformed", message.GetDescriptor()->name()));
  }
  // When this throws, the message keeps what was parsed.
  CheckValues(message);
}

std::unique_ptr<pb::Message> NewMessage(std::string_view name) {
  const auto* type =
      DescriptorPool::generated_pool()->FindMessageTypeByName(fmt::format("{}{}", kPackage, name));
  if (!type) return nullptr;
  // The prototype belongs to the library; New makes a separate object, which the caller owns.
  return std::unique_ptr<pb::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::span<const FileDescriptor* const> SchemaFiles() {
  // Filled on the first call, which the language makes safe between threads. The returned span
  // stays valid because the list never changes.
  static const std::vector<const FileDescriptor*> kFiles = FindSchemaFiles();
  return kFiles;
}

}  // namespace hall
