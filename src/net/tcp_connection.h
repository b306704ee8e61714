// A connection to one server, owned by its connection manager. Network threads move the bytes; every outcome
// is reported once, on the main thread, from Update.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/transport.h"

namespace hall {

class Link;

// What the socket is doing. It runs ahead of NET_STATE, which only moves in Update.
enum class LinkPhase { Idle, Connecting, Failed, Established, Working, Broken };

// The current attempt, for diagnostics.
struct LinkStatus {
  LinkPhase phase = LinkPhase::Idle;
  int local_port = 0;
  uint64_t packets_sent = 0;      // handed to the send thread
  uint64_t packets_received = 0;  // handed to the dispatcher
};

class TcpConnection {
 public:
  // They must outlive the connection.
  struct Collaborators {
    INetHandler* net_handler = nullptr;
    const IPacketHandler* packet_handler = nullptr;
    IPacketDispatcher* dispatcher = nullptr;
  };

  struct Totals {
    std::atomic<uint32_t> sent = 0;
    std::atomic<uint32_t> received = 0;
  };

  explicit TcpConnection(NetType type);
  ~TcpConnection();

  // True as soon as the socket is, which can be a frame before Update reports it. Safe on any thread.
  bool IsConnected() const;

  // Drops the connection or attempt, without a callback and without waiting. Packets already received are
  // still dispatched.
  void Disconnect();

  // Begin a new attempt in place of whatever is under way; they throw NetError for unusable arguments. It is
  // dialled by the next Update, so only the last attempt of a frame reaches the server, and nothing that
  // follows in that frame races with it.
  void Connect(const std::string& host, int port, INetHandler* net_handler,
               const IPacketHandler* packet_handler, IPacketDispatcher* dispatcher);
  void Reconnect();

  // Drops the packet silently when not connected. Safe on any thread.
  void SendPacket(Packet packet);

  // Dispatches what has arrived, then takes one step of the state machine. True when connected afterwards.
  bool Update(float delta);

  int32_t GetTotalSendBytes() const { return static_cast<int32_t>(totals_.sent); }
  int32_t GetTotalRecvBytes() const { return static_cast<int32_t>(totals_.received); }
  NET_STATE state() const { return state_; }
  LinkStatus status() const;

 private:
  void StepConnecting(float delta);
  void Report(void (INetHandler::*outcome)(Threading));
  void ReapAbandoned();

  const NetType type_;
  std::string host_;
  int port_ = 0;
  Collaborators collaborators_;
  NET_STATE state_ = NET_STATE::ns_None;
  float time_connecting_ = 0;
  Totals totals_;

  mutable std::mutex link_mutex_;  // lets other threads read link_; only the main thread changes it
  std::shared_ptr<Link> link_;
  std::vector<std::shared_ptr<Link>> abandoned_;
};

}  // namespace hall
