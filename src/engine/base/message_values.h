// Messages and table rows by member name, for scripts and journeys. 64-bit members stay exact.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace hall {

// The name without its package: "CGameShortDataRes".
std::string MessageName(const google::protobuf::Message& message);

// An empty message of that name, with or without its package; null when there is none.
std::shared_ptr<google::protobuf::Message> NewMessageNamed(std::string_view name);

// An absent sub-message is nil, an absent scalar its default, and a repeated member a list. Sub-messages are
// copies. Both throw ValueError for an unknown member or a value of the wrong kind.
Value GetMember(const google::protobuf::Message& message, std::string_view name);
void SetMember(google::protobuf::Message& message, std::string_view name, const Value& value);
bool HasMember(const google::protobuf::Message& message, std::string_view name);

// The members that are present, as nested maps and lists; and back.
Value MessageToMap(const google::protobuf::Message& message);
void FillMessage(google::protobuf::Message& message, const Value& members);

}  // namespace hall
