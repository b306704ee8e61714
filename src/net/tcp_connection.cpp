/*
 * Drives one connection as a state machine that moves on the main thread, while a Link does the
 * socket work on its own threads. Connect and Reconnect only create a Link; Update dials it,
 * watches its phase and reports the outcome. A dropped Link is parked in abandoned_ until its
 * threads have ended, so the main thread need not wait for them. Other threads may reach link_
 * only under link_mutex_.
 */
#include "net/tcp_connection.h"

#include <array>
#include <utility>

#include "engine/base/log.h"
#include "net/link.h"
#include "net/net_log.h"

namespace hall {
namespace {

std::string_view NameOf(NetType type) {
  constexpr std::array kNames = {"NetType_Game", "NetType_Gate", "NetType_Login"};
  // Indexed by the enumerator's value, so the names must keep the order of NetType.
  return kNames[static_cast<size_t>(type)];
}

}  // namespace

TcpConnection::TcpConnection(NetType type) : type_(type) {}

TcpConnection::~TcpConnection() {
  Disconnect();
  // Here waiting is required: the links were given totals_ and the collaborators, which their
  // threads must not outlive.
  for (const auto& link : abandoned_) link->Join();
}

bool TcpConnection::IsConnected() const {
  std::scoped_lock lock(link_mutex_);
  return link_ && link_->connected();
}

// Reads link_ without the lock, so it belongs on the main thread, the only one that changes link_.
LinkStatus TcpConnection::status() const { return link_ ? link_->status() : LinkStatus{}; }

void TcpConnection::Disconnect() {
  time_connecting_ = 0;
  state_ = NET_STATE::ns_None;
  if (!link_) return;
  {
    std::scoped_lock lock(link_mutex_);
    // Swapped under the lock, so a concurrent SendPacket finds either the old link or null.
    // Abandon follows outside it, so senders are not held up.
    abandoned_.push_back(std::exchange(link_, nullptr));
  }
  abandoned_.back()->Abandon();
  ReapAbandoned();
}

void TcpConnection::Connect(const std::string& host, int port, INetHandler* net_handler,
                            const IPacketHandler* packet_handler, IPacketDispatcher* dispatcher) {
  // Checked before anything is stored, so an unusable host or port leaves the earlier settings and
  // connection untouched.
  if (host.empty()) throw NetError("host is empty!");
  if (port <= 0) throw NetError("port <= 0!");
  host_ = host;
  port_ = port;
  collaborators_ = {net_handler, packet_handler, dispatcher};
  Reconnect();
}

void TcpConnection::Reconnect() {
  if (host_.empty()) throw NetError("mHost is empty!");
  if (port_ <= 0) throw NetError("mPort <= 0!");
  if (!collaborators_.net_handler) throw NetError("mNetHandler is null!");
  if (!collaborators_.packet_handler) throw NetError("mPacketHandler is null!");
  if (!collaborators_.dispatcher) throw NetError("mPacketDispatcher is null!");

  Disconnect();
  Log::Info("{} TCP _ConnectServer, mHost:{}, mPort:{}, m_netType:{}", LogTime(), host_, port_,
            NameOf(type_));
  // Must follow Disconnect, which resets the state to ns_None.
  state_ = NET_STATE::ns_Connecting;
  std::scoped_lock lock(link_mutex_);
  link_ = std::make_shared<Link>(collaborators_, totals_);
}

void TcpConnection::SendPacket(Packet packet) {
  std::scoped_lock lock(link_mutex_);
  if (link_) link_->Send(std::move(packet));
}

bool TcpConnection::Update(float delta) {
  ReapAbandoned();
  // Comes before the state step, so packets that arrived ahead of a break reach their handlers
  // before DisconnectCallback. A handler may disconnect, hence the check of link_ afterwards.
  if (collaborators_.dispatcher) collaborators_.dispatcher->Dispatcher(delta);
  if (!link_) return false;

  if (link_->phase() == LinkPhase::Failed) state_ = NET_STATE::ns_ConnectedFail;
  switch (state_) {
    case NET_STATE::ns_None: break;
    case NET_STATE::ns_Connecting: StepConnecting(delta); break;
    // Report resets the state to ns_None, which is why each outcome is told once.
    case NET_STATE::ns_ConnectedFail: Report(&INetHandler::ConnectFailCallback); break;
    case NET_STATE::ns_Timeout: Report(&INetHandler::ConnectTimeoutCallback); break;
    case NET_STATE::ns_Disconneted: Report(&INetHandler::DisconnectCallback); break;
    case NET_STATE::ns_Connected:
      if (link_->connected()) {
        collaborators_.net_handler->ConnectUpdateCallback(Threading::MAIN, delta);
      } else {
        // The break is noticed in this Update and reported by the next one.
        state_ = NET_STATE::ns_Disconneted;
      }
      break;
  }
  return state_ == NET_STATE::ns_Connected;
}

void TcpConnection::StepConnecting(float delta) {
  if (!link_->connected()) {
    if (link_->phase() == LinkPhase::Idle) link_->StartConnecting(host_, port_);
    time_connecting_ += delta;
    // With a timeout of 5 s and frames of 0.5 s, the tenth Update sets ns_Timeout and the eleventh
    // reports it, even if the socket connects in between.
    if (time_connecting_ >= collaborators_.net_handler->GetConnectingTimeout())
      state_ = NET_STATE::ns_Timeout;
    return;
  }
  state_ = NET_STATE::ns_Connected;
  Log::Info("{} TCP _StartWorkingThread...", LogTime());
  // State and threads are ready before the callback runs. The callback may replace or drop link_,
  // so nothing after it uses the link.
  link_->StartWorking();
  collaborators_.net_handler->ConnectSuccessCallback(Threading::MAIN);
  Log::Info("{} TcpConnection connect success, netType:{}", LogTime(), NameOf(type_));
}

// Disconnecting first lets the callback start a new attempt.
void TcpConnection::Report(void (INetHandler::*outcome)(Threading)) {
  Disconnect();
  (collaborators_.net_handler->*outcome)(Threading::MAIN);
}

void TcpConnection::ReapAbandoned() {
  std::erase_if(abandoned_, [](const std::shared_ptr<Link>& link) {
    // Asked first, so that Join does not hold up the frame for a thread still running.
    if (!link->ThreadsEnded()) return false;
    link->Join();
    return true;
  });
}

}  // namespace hall
