// One frame's content inside the client. A packet shares its message and nobody changes that message, so a
// packet may cross threads.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "protocol/message.h"
#include "protocol/msg_id.h"

namespace hall {

using MessagePtr = std::shared_ptr<const pb::Message>;

struct Packet {
  // `Now` in seconds since 1970, as scripts see it.
  double Seconds() const { return std::chrono::duration<double>(Now.time_since_epoch()).count(); }

  MsgID Cmd{};
  int32_t Seq = 0;   // never on the wire
  MessagePtr Msg{};  // null when the body did not parse, or when the id has no class
  std::chrono::system_clock::time_point Now{};  // when it was built, or when its frame arrived
};

}  // namespace hall
