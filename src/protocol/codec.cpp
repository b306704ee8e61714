#include "protocol/codec.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include <vector>

namespace hall {
namespace {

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
    visit(*reflection.MutableMessage(&message, &field));
  }
}

[[noreturn]] void Refuse(const FieldDescriptor& field) {
  throw CodecError(
      fmt::format("{}.{} holds no value of its type", field.containing_type()->name(), field.name()));
}

// The library files a value that does not fit its member among the undeclared fields, under the member's tag.
void CheckValues(pb::Message& message) {
  const auto& type = *message.GetDescriptor();
  const auto& reflection = *message.GetReflection();
  const auto& undeclared = reflection.GetUnknownFields(message);
  for (int i = 0; i < undeclared.field_count(); ++i) {
    if (const auto* field = type.FindFieldByNumber(undeclared.field(i).number())) Refuse(*field);
  }
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.type() == FieldDescriptor::TYPE_MESSAGE) {
      ForEachChild(message, reflection, field, CheckValues);
    } else if (field.type() == FieldDescriptor::TYPE_ENUM && field.is_required()) {
      const bool present = reflection.HasField(message, &field);
      if (present && reflection.GetEnum(message, &field)->name().ends_with(kUnsetSuffix)) Refuse(field);
    }
  }
}

void SetToZero(pb::Message& message, const FieldDescriptor& field) {
  const auto& reflection = *message.GetReflection();
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return reflection.SetInt32(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_INT64: return reflection.SetInt64(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_UINT32: return reflection.SetUInt32(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_FLOAT: return reflection.SetFloat(&message, &field, 0);
    case FieldDescriptor::CPPTYPE_BOOL: return reflection.SetBool(&message, &field, false);
    case FieldDescriptor::CPPTYPE_ENUM: return reflection.SetEnumValue(&message, &field, 0);
    default: return;  // An unset string stays off the wire.
  }
}

void FillRequiredScalars(pb::Message& message) {
  const auto& type = *message.GetDescriptor();
  for (int i = 0; i < type.field_count(); ++i) {
    const FieldDescriptor& field = *type.field(i);
    if (field.type() == FieldDescriptor::TYPE_MESSAGE) {
      ForEachChild(message, *message.GetReflection(), field, FillRequiredScalars);
    } else if (field.is_required() && !message.GetReflection()->HasField(message, &field)) {
      SetToZero(message, field);
    }
  }
}

std::vector<const FileDescriptor*> FindSchemaFiles() {
  std::vector<std::string> names;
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
  const std::unique_ptr<pb::Message> complete(message.New());
  complete->CopyFrom(message);
  FillRequiredScalars(*complete);
  CheckValues(*complete);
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
  if (!message.ParseFrom<pb::Message::kMergePartial>(
          google::protobuf::StringPiece(bytes.data(), bytes.size()))) {
    throw CodecError(fmt::format("{} is cut short or malformed", message.GetDescriptor()->name()));
  }
  CheckValues(message);
}

std::unique_ptr<pb::Message> NewMessage(std::string_view name) {
  const auto* type =
      DescriptorPool::generated_pool()->FindMessageTypeByName(fmt::format("{}{}", kPackage, name));
  if (!type) return nullptr;
  return std::unique_ptr<pb::Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
}

std::span<const FileDescriptor* const> SchemaFiles() {
  static const std::vector<const FileDescriptor*> kFiles = FindSchemaFiles();
  return kFiles;
}

}  // namespace hall
