#include "net/msg_handler.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/base/log.h"

namespace hall {

bool detail::ReportMissing(const Packet& packet, const google::protobuf::Descriptor* wanted) {
  Log::Error("{} {} arrived without its {}", ToInt(packet.Cmd), MsgIDName(packet.Cmd), wanted->name());
  return false;
}

bool MsgInvokeHandler::operator==(const MsgInvokeHandler& other) const {
  return owner() == other.owner() && method_ == other.method_ && function_.Same(other.function_);
}

void MsgInvokeHandler::operator()(const Packet& packet) const {
  if (call_) return call_(*this, packet);
  const Value arguments[] = {packet.Cmd, packet.Msg, packet.Seconds()};
  function_.Call(arguments);
}

}  // namespace hall
