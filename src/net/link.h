// One attempt to connect and, when it succeeds, the connection that follows: a socket with its connect,
// receive and send threads. A TcpConnection makes one for each attempt. Once abandoned, a link calls nobody
// any more.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/tcp_connection.h"

namespace hall {

class WallClock;

class Link : public std::enable_shared_from_this<Link> {
 public:
  // The collaborators and totals must outlive Join().
  Link(const TcpConnection::Collaborators& collaborators, TcpConnection::Totals& totals);

  void StartConnecting(std::string host, int port);
  void StartWorking();

  // Queues the packet, or drops it when the socket is not connected. Safe on any thread.
  void Send(Packet packet);

  // Tells the threads to end, without waiting for them.
  void Abandon();
  bool ThreadsEnded() const { return running_threads_ == 0; }
  void Join();

  LinkPhase phase() const { return phase_; }
  bool connected() const;
  LinkStatus status() const;

 private:
  template <class Work>
  std::thread Spawn(Work work);

  void Connect(const std::string& host, int port);
  void Receive();
  void Deliver(std::string_view contents, std::chrono::system_clock::time_point arrived);
  void SendQueued();
  bool TakeQueued(Packet& packet);
  void Write(std::string_view frame);
  bool BeginStall();
  void Fail(LinkPhase outcome, std::string_view error);
  void ShutDown();

  const TcpConnection::Collaborators collaborators_;
  TcpConnection::Totals& totals_;
  const WallClock& clock_;
  asio::io_context io_{1};
  asio::ip::tcp::socket socket_{io_};

  std::atomic<LinkPhase> phase_ = LinkPhase::Idle;
  std::atomic<bool> resolving_ = false;
  std::atomic<int> running_threads_ = 0;
  std::atomic<int> local_port_ = 0;
  std::atomic<uint64_t> packets_sent_ = 0;
  std::atomic<uint64_t> packets_received_ = 0;

  // Held while a thread reports to the collaborators, so that no report follows Abandon().
  std::mutex report_mutex_;
  std::atomic<bool> abandoned_ = false;

  std::mutex send_mutex_;
  std::condition_variable send_event_;
  std::deque<Packet> send_queue_;
  std::atomic<bool> stalled_ = false;  // the send thread waits for a peer that is not reading

  std::thread connect_thread_;
  std::thread receive_thread_;
  std::thread send_thread_;
};

}  // namespace hall
