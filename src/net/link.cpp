#include "net/link.h"

#include <sys/socket.h>

#include <asio/connect.hpp>
#include <asio/write.hpp>
#include <cstring>

#include "engine/base/registry.h"
#include "engine/base/wall_clock.h"
#include "net/net_log.h"
#include "protocol/frame.h"

namespace hall {
namespace {

constexpr size_t kReceiveBufferSize = 409'600;
static_assert(kReceiveBufferSize >= kMaxFrameSize);

[[noreturn]] void ThrowEndOfStream(size_t bytes_of_next_frame) {
  if (bytes_of_next_frame >= kLengthFieldSize) throw NetError("receive size = 0");
  throw NetError(LogTime() + "    _RecvThreadingFunc receive size = 0");
}

}  // namespace

Link::Link(const TcpConnection::Collaborators& collaborators, TcpConnection::Totals& totals)
    : collaborators_(collaborators), totals_(totals), clock_(The<WallClock>()) {}

template <class Work>
std::thread Link::Spawn(Work work) {
  ++running_threads_;
  return std::thread([self = shared_from_this(), work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& error) {
      self->Fail(self->phase_ == LinkPhase::Connecting ? LinkPhase::Failed : LinkPhase::Broken, error.what());
    }
    --self->running_threads_;
  });
}

void Link::StartConnecting(std::string host, int port) {
  phase_ = LinkPhase::Connecting;
  resolving_ = true;
  connect_thread_ = Spawn([this, host = std::move(host), port] { Connect(host, port); });
}

void Link::StartWorking() {
  phase_ = LinkPhase::Working;
  receive_thread_ = Spawn([this] { Receive(); });
  send_thread_ = Spawn([this] { SendQueued(); });
}

void Link::Send(Packet packet) {
  if (!connected()) return;
  {
    std::scoped_lock lock(send_mutex_);
    send_queue_.push_back(std::move(packet));
    ++packets_sent_;
  }
  send_event_.notify_one();
}

void Link::Abandon() {
  {
    std::scoped_lock lock(report_mutex_, send_mutex_);
    abandoned_ = true;
  }
  io_.stop();
  send_event_.notify_one();
  // A working send thread closes the socket itself, after passing on what the system takes without waiting:
  // whether a request sent just before a disconnect goes out must not depend on which thread runs first.
  if (stalled_ || phase_ == LinkPhase::Established) ShutDown();
}

void Link::Join() {
  // A name look-up cannot be interrupted. Its thread keeps this link alive and touches nothing else.
  if (resolving_ && !ThreadsEnded()) connect_thread_.detach();
  for (std::thread* thread : {&connect_thread_, &receive_thread_, &send_thread_}) {
    if (thread->joinable()) thread->join();
  }
}

bool Link::connected() const {
  const LinkPhase phase = phase_;
  return phase == LinkPhase::Established || phase == LinkPhase::Working;
}

LinkStatus Link::status() const { return {phase_, local_port_, packets_sent_, packets_received_}; }

void Link::Connect(const std::string& host, int port) {
  using asio::ip::tcp;
  const auto endpoints =
      tcp::resolver(io_).resolve(host, std::to_string(port), tcp::resolver::numeric_service);
  resolving_ = false;
  if (abandoned_) return;

  // Asynchronous only so that Abandon() can end the wait.
  asio::async_connect(socket_, endpoints, [this](const asio::error_code& error, const tcp::endpoint&) {
    if (error) throw NetError(error.message());
    asio::error_code reset_already;
    local_port_ = socket_.local_endpoint(reset_already).port();
    phase_ = LinkPhase::Established;
  });
  io_.run();
  if (abandoned_) ShutDown();
}

void Link::Receive() {
  const auto buffer = std::make_unique_for_overwrite<char[]>(kReceiveBufferSize);
  size_t held = 0;
  while (!abandoned_) {
    asio::error_code error;
    held += socket_.read_some(asio::buffer(buffer.get() + held, kReceiveBufferSize - held), error);
    if (error == asio::error::eof) ThrowEndOfStream(held);
    if (error) throw NetError(error.message());

    // The frames of one read arrived together, so they share its time: one reading of the clock a read,
    // not one a frame.
    const auto arrived = clock_.Now();
    std::string_view stream(buffer.get(), held);
    bool delivered = false;
    for (; const auto contents = TakeFrame(stream); delivered = true) Deliver(*contents, arrived);
    held = stream.size();
    std::memmove(buffer.get(), stream.data(), held);
    // Where this thread shares a core with the main thread, a burst that the socket holds would otherwise be
    // decoded whole before the main thread could dispatch any of it: tens of megabytes of messages at once,
    // which the allocator takes from the system and the caches cannot hold. Giving up the core after each
    // read lets the main thread take what has arrived; elsewhere it costs one call.
    if (delivered) std::this_thread::yield();
  }
}

void Link::Deliver(std::string_view contents, std::chrono::system_clock::time_point arrived) {
  if (abandoned_) return;
  totals_.received += static_cast<uint32_t>(kLengthFieldSize + contents.size());
  if (contents.empty()) throw NetError("_RecvThreadingFunc body length invalid:0");
  Packet packet = collaborators_.packet_handler->HandlerRecv(contents, arrived);
  LogReceived(packet);

  std::scoped_lock lock(report_mutex_);
  if (abandoned_) return;
  collaborators_.net_handler->ReceiverPacketCallback(Threading::THREAD, packet);
  collaborators_.dispatcher->Add(std::move(packet));
  ++packets_received_;
}

void Link::SendQueued() {
  std::string frame;
  frame.reserve(kMaxSentFrameSize);
  for (Packet packet; TakeQueued(packet);) {
    collaborators_.packet_handler->HandlerSend(frame, packet);
    Write(frame);
    totals_.sent += static_cast<uint32_t>(frame.size());
  }
  ShutDown();
}

bool Link::TakeQueued(Packet& packet) {
  std::unique_lock lock(send_mutex_);
  send_event_.wait(lock, [this] { return !send_queue_.empty() || abandoned_ || !connected(); });
  if (send_queue_.empty() || !connected()) return false;
  packet = std::move(send_queue_.front());
  send_queue_.pop_front();
  return true;
}

void Link::Write(std::string_view frame) {
  const ssize_t taken =
      ::send(socket_.native_handle(), frame.data(), frame.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
  if (taken > 0) frame.remove_prefix(static_cast<size_t>(taken));
  if (frame.empty()) return;

  if (!BeginStall()) throw NetError("abandoned while the peer was not reading");
  asio::write(socket_, asio::buffer(frame));
  stalled_ = false;
}

bool Link::BeginStall() {
  std::scoped_lock lock(send_mutex_);
  stalled_ = !abandoned_;
  return stalled_;
}

// Only the first failure is reported: the other thread's follows from it.
void Link::Fail(LinkPhase outcome, std::string_view error) {
  {
    std::scoped_lock lock(report_mutex_, send_mutex_);
    if (!abandoned_ && phase_ != outcome) collaborators_.net_handler->ExceptionCaught(error);
    phase_ = outcome;
  }
  send_event_.notify_one();
  ShutDown();
}

// Ends blocked reads and writes. The descriptor stays open until the last thread has let go of this link.
void Link::ShutDown() {
  asio::error_code not_connected;
  socket_.shutdown(asio::socket_base::shutdown_both, not_connected);
}

}  // namespace hall
