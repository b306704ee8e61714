// What a TcpConnection needs from those around it. Its connection manager owns all three collaborators.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "net/packet.h"

namespace hall {

enum class NET_STATE { ns_None, ns_Connecting, ns_ConnectedFail, ns_Timeout, ns_Connected, ns_Disconneted };
enum class NetType { NetType_Game, NetType_Gate, NetType_Login };
enum class Threading { MAIN, THREAD };

class NetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Hears what becomes of a connection.
class INetHandler {
 public:
  virtual ~INetHandler() = default;

  // Called on the main thread, from TcpConnection::Update.
  virtual void ConnectSuccessCallback(Threading thread) = 0;
  virtual void ConnectUpdateCallback(Threading, float /*delta*/) {}
  virtual void ConnectTimeoutCallback(Threading thread) = 0;
  virtual void ConnectFailCallback(Threading thread) = 0;
  virtual void DisconnectCallback(Threading thread) = 0;

  // Called on a network thread.
  virtual void ReceiverPacketCallback(Threading, const Packet&) {}
  virtual void ExceptionCaught(std::string_view error) = 0;

  // Seconds of frame time that an attempt may take.
  virtual float GetConnectingTimeout() = 0;
};

// Turns packets into frames and back, on the network threads. What it throws ends the connection.
class IPacketHandler {
 public:
  virtual ~IPacketHandler() = default;

  // Replaces `frame` with the packet's whole frame.
  virtual void HandlerSend(std::string& frame, const Packet& packet) const = 0;

  // `contents` is what follows the frame's length field; `arrived` is when the read that brought it ended.
  virtual Packet HandlerRecv(std::string_view contents,
                             std::chrono::system_clock::time_point arrived) const = 0;
};

// Carries received packets from the receive thread (Add) to the main thread (Dispatcher).
class IPacketDispatcher {
 public:
  virtual ~IPacketDispatcher() = default;

  virtual void Add(Packet packet) = 0;
  virtual void Dispatcher(float delta) = 0;
};

}  // namespace hall
