// The command ids that travel in a frame's header and say which message follows.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace hall {

// Wider than the frame's 16 bits and open to any number: scripts and servers may use ids that have no name.
enum class MsgID : int32_t {
#define HALL_MSG_ID(name, value) name = value,
#include "protocol/msg_id.inc"
#undef HALL_MSG_ID
};

struct NamedMsgID {
  MsgID id;
  std::string_view name;
};

constexpr int ToInt(MsgID id) { return static_cast<int>(id); }

// Every named id, in ascending order.
std::span<const NamedMsgID> AllMsgIDs();

// Empty for an id that has no name.
std::string_view MsgIDName(MsgID id);

std::optional<MsgID> MsgIDFromName(std::string_view name);

}  // namespace hall
