/*
 * Builds the frame for an outgoing packet and turns the contents of an incoming frame back into a
 * packet. A frame that is too long or too short throws NetError, which ends the connection,
 * whereas a body that does not parse costs only its own message. The server kind picks the decoder
 * table and the log lines.
 */
#include "net/packet_handler.h"

#include <google/protobuf/message.h>

#include "engine/base/log.h"
#include "net/net_log.h"
#include "protocol/frame.h"

namespace hall {

PacketHandler::PacketHandler(ServerKind server) : server_(server) {}

void PacketHandler::HandlerSend(std::string& frame, const Packet& packet) const {
  // Leaves room for the head, which is written last, once the body is in place. A packet without a
  // message is sent as a head alone.
  frame.assign(kFrameHeadSize, '\0');
  if (packet.Msg) EncodeMessage(*packet.Msg, frame);
  // The limit covers head and body together.
  if (frame.size() > kMaxSentFrameSize) {
    throw NetError(server_ == ServerKind::Game ? "GamePacketHandler total > buf.Length"
                                               : "GatePacketHandler total > buf.Length");
  }
  WriteFrameHead(frame, packet.Cmd);
}

Packet PacketHandler::HandlerRecv(std::string_view contents,
                                  std::chrono::system_clock::time_point arrived) const {
  // An id with nothing after it is enough: the body is then empty and is still decoded.
  if (contents.size() < kIdFieldSize) throw NetError("the frame is too short to hold a command id");
  const auto id = static_cast<MsgID>(ReadWord(contents));
  // Logged before decoding, so the id shows up even when the body fails to parse.
  LogArrival(id);
  return {.Cmd = id, .Msg = Decode(id, contents.substr(kIdFieldSize)), .Now = arrived};
}

void PacketHandler::LogArrival(MsgID id) const {
  if (server_ == ServerKind::Login && id != MsgID::MSGID_PING) {
    Log::Info("{}GatePacketHandler HandlerRecv, msgType:{}", LogTime(), ToInt(id));
  }
  if (server_ != ServerKind::Gate) return;
  switch (id) {
    case MsgID::MSGID_PLAYER_INFO_MODIFY:
    case MsgID::MSGID_RECHARGE_RECORD_DATA: return Log::Error("{}....", MsgIDName(id));
    case MsgID::MSGID_TURNTABLE_RES:
    case MsgID::MSGID_TURNTABLE_GETFREECOUNT: return Log::Info("msgType{}", ToInt(id));
    default: return;
  }
}

MessagePtr PacketHandler::Decode(MsgID id, std::string_view body) const {
  // An id without a class gives null here and ends as a null message without a log line, unlike a
  // body that fails to parse.
  std::unique_ptr<pb::Message> message = NewReceivedMessage(server_, id);
  try {
    if (message) DecodeIntoEmpty(body, *message);
    return message;
  } catch (const CodecError& error) {
    if (server_ == ServerKind::Gate) {
      Log::Error("msgType:{}  {}", ToInt(id), error.what());
    } else {
      Log::Info("{}", error.what());
    }
    return nullptr;
  }
}

}  // namespace hall
