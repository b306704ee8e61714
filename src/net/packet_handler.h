// The frame codecs of the three connections. They differ only in their decoder table and in what they log.
#pragma once

#include <string_view>

#include "net/transport.h"
#include "protocol/codec.h"

namespace hall {

class PacketHandler : public IPacketHandler {
 public:
  void HandlerSend(std::string& frame, const Packet& packet) const override;

  // A body that does not parse is logged, and gives a packet without a message.
  Packet HandlerRecv(std::string_view contents, std::chrono::system_clock::time_point arrived) const override;

 protected:
  explicit PacketHandler(ServerKind server);

 private:
  void LogArrival(MsgID id) const;
  MessagePtr Decode(MsgID id, std::string_view body) const;

  const ServerKind server_;
};

class GatePacketHandler : public PacketHandler {
 public:
  GatePacketHandler() : PacketHandler(ServerKind::Gate) {}
};

class LoginPacketHandler : public PacketHandler {
 public:
  LoginPacketHandler() : PacketHandler(ServerKind::Login) {}
};

class GamePacketHandler : public PacketHandler {
 public:
  GamePacketHandler() : PacketHandler(ServerKind::Game) {}

  // Whether the id lies in the block of a thousand that is numbered `protocol`.
  static bool isProtocol(int msgType, int protocol) { return msgType / 1000 == protocol; }
};

}  // namespace hall
