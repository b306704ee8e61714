// Renders messages for the log.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "protocol/codec.h"

namespace hall {
namespace {

using google::protobuf::FieldDescriptor;
using Json = nlohmann::ordered_json;

constexpr std::string_view kMask = "***";

// A text member is secret when its name holds one of these words, in any case...
constexpr std::string_view kSecretWords[] = {"password", "psw", "token", "key"};

// ...or is one of these. "content" is the new safe code or safe-box password of a profile change. A guest's
// token is a digest of the device id, so the members that carry that id, or the identity that a phone's check
// hands out for the sign-in that follows, are as secret as the token itself.
constexpr std::string_view kSecretNames[] = {
    "auth",      "code",   "content",      "deviceid", "msgCode",   "openid",          "safeCode",
    "signOrder", "stCode", "szpayReceipt", "szsign",   "szloginID", "uniqueIdentifier"};

bool IsSecret(const FieldDescriptor& field) {
  if (field.type() != FieldDescriptor::TYPE_STRING) return false;
  const std::string& lower = field.lowercase_name();
  return std::ranges::count(kSecretNames, field.name()) > 0 ||
         std::ranges::any_of(kSecretWords,
                             [&](std::string_view word) { return lower.find(word) != lower.npos; });
}

Json Render(const pb::Message& message, Secrets secrets);

// `index` picks the element of a repeated member, and means nothing for any other.
Json RenderValue(const pb::Message& message, const FieldDescriptor* field, int index, Secrets secrets) {
  const auto& r = *message.GetReflection();
  const bool list = field->is_repeated();
  switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return list ? r.GetRepeatedInt32(message, field, index) : r.GetInt32(message, field);
    case FieldDescriptor::CPPTYPE_INT64:
      return list ? r.GetRepeatedInt64(message, field, index) : r.GetInt64(message, field);
    case FieldDescriptor::CPPTYPE_UINT32:
      return list ? r.GetRepeatedUInt32(message, field, index) : r.GetUInt32(message, field);
    case FieldDescriptor::CPPTYPE_FLOAT:
      return list ? r.GetRepeatedFloat(message, field, index) : r.GetFloat(message, field);
    case FieldDescriptor::CPPTYPE_BOOL:
      return list ? r.GetRepeatedBool(message, field, index) : r.GetBool(message, field);
    case FieldDescriptor::CPPTYPE_ENUM:
      return list ? r.GetRepeatedEnumValue(message, field, index) : r.GetEnumValue(message, field);
    case FieldDescriptor::CPPTYPE_STRING:
      return list ? r.GetRepeatedString(message, field, index) : r.GetString(message, field);
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return Render(list ? r.GetRepeatedMessage(message, field, index) : r.GetMessage(message, field),
                    secrets);
    default: return nullptr;  // The schema has no other types.
  }
}

Json RenderMember(const pb::Message& message, const FieldDescriptor* field, Secrets secrets) {
  if (!field->is_repeated()) return RenderValue(message, field, 0, secrets);
  Json list = Json::array();
  for (int i = 0; i < message.GetReflection()->FieldSize(message, field); ++i) {
    list.push_back(RenderValue(message, field, i, secrets));
  }
  return list;
}

// Undeclared fields are left out, since nothing says whether they are secret.
Json Render(const pb::Message& message, Secrets secrets) {
  std::vector<const FieldDescriptor*> present;
  message.GetReflection()->ListFields(message, &present);
  Json members = Json::object();
  for (const FieldDescriptor* field : present) {
    if (!IsSecret(*field))
      members[field->name()] = RenderMember(message, field, secrets);
    else if (secrets == Secrets::Masked)
      members[field->name()] = kMask;
  }
  return members;
}

}  // namespace

std::string MaskedText(const pb::Message& message, Secrets secrets) {
  return Render(message, secrets).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hall
