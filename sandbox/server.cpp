/*
 * Accepts connections on a loopback port, cuts their byte streams into frames and passes each
 * request to the server's filter, then to the handler registered for its id. Requests run from
 * Client::Read through Consume to Server::Serve; messages go back through SendBody, Write and
 * Flush. While a request is served, serving_, served_ and echoing_ name it, and SendBody reads
 * them to tell a reply from a push. Closed clients stay in clients_, so pointers to them hold as
 * long as the server does.
 */
#include "sandbox/server.h"

#include <fmt/format.h>
#include <netinet/tcp.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <ranges>

#include "engine/base/log.h"
#include "protocol/codec.h"
#include "protocol/frame.h"
#include "sandbox/timers.h"

namespace hall::sandbox {

using asio::ip::tcp;

struct Client::Socket {
  tcp::socket stream;
  std::array<char, 4096> chunk{};
  std::string inbox{};
  std::string outbox{};
  // The buffer of the write in progress. asio keeps only a view of it, so it must not change until
  // that write completes; new frames gather in outbox meanwhile.
  std::string writing{};
};

struct Server::Listener {
  explicit Listener(asio::io_context& io) : acceptor(io) {}

  // Holds the port without listening on it; 0 picks a free one.
  void Bind(int port) {
    // The assignment closes the previous acceptor, which frees its port for the bind below and
    // ends its pending accept with operation_aborted.
    acceptor = tcp::acceptor(acceptor.get_executor(), tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(port != 0));
    acceptor.bind({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
    // Lets the port be bound again while connections accepted from it are still open.
    acceptor.set_option(tcp::acceptor::reuse_address(true));
  }

  tcp::acceptor acceptor;
  bool listening = false;
};

Client::Client(Server& server, std::unique_ptr<Socket> socket) : server_(server), socket_(std::move(socket)) {
  // The peer may have gone between the accept and this point. The errors are dropped, the port
  // then reads 0, and the first read reports the loss.
  asio::error_code gone_already;
  remote_port_ = socket_->stream.remote_endpoint(gone_already).port();
  socket_->stream.set_option(tcp::no_delay(true), gone_already);
}

Client::~Client() = default;

Account& Client::account() const {
  if (!account_) throw NotSignedIn();
  return *account_;
}

void Client::Send(MsgID id, const pb::Message& message) { SendBody(id, EncodeMessage(message)); }

// A message counts as a reply only if it goes to the client whose request is being served. If A's
// request makes the server send to A and B, A gets a reply and B a push, so AnswerTwice repeats
// the first and PushTwice the second.
void Client::SendBody(MsgID id, std::string_view body) {
  const bool reply = server_.serving_ == this;
  const bool echo = reply && server_.echoing_;
  if (!echo && open_ && server_.outbound_ && server_.outbound_(*this, id, body)) return;
  Write(id, body);
  const bool twice = reply ? server_.answers_twice_ && !echo : server_.pushes_twice_;
  if (!twice) return;
  if (!server_.timers_) return Write(id, body);
  // The body is copied because the caller's view may be gone when the timer fires. The copy goes
  // straight to Write, so the outbound filter is not asked again, and Write drops it if the client
  // has closed by then.
  server_.timers_->After(Server::kRepeatDelay, [this, id, copy = std::string(body)] { Write(id, copy); });
}

void Client::Write(MsgID id, std::string_view body) {
  if (!open_) return;
  // Space for the head comes first and is filled in once the body is in place; the size limit
  // covers both together.
  std::string frame(kFrameHeadSize, '\0');
  frame += body;
  if (frame.size() > kMaxFrameSize)
    throw std::length_error(fmt::format("{} does not fit a frame", MsgIDName(id)));
  WriteFrameHead(frame, id);
  socket_->outbox += frame;
  ++frames_sent_;
  Flush();
}

// Keeps one write in flight at a time, since overlapping async_write calls could mix their bytes.
// Each completion calls this again, until outbox is empty. The stream of a closed client is shut
// only then, so messages queued before Close still go out.
void Client::Flush() {
  if (!socket_->writing.empty()) return;
  if (socket_->outbox.empty()) {
    asio::error_code gone_already;
    if (!open_) socket_->stream.close(gone_already);
    return;
  }
  socket_->writing.swap(socket_->outbox);
  // A failed write is not acted on: the reading side still has the client's last requests to serve.
  asio::async_write(socket_->stream, asio::buffer(socket_->writing), [this](asio::error_code, size_t) {
    socket_->writing.clear();
    Flush();
  });
}

void Client::Close() {
  // The exchange lets only the first call through, so the leave listeners run once for each
  // client.
  if (!std::exchange(open_, false)) return;
  Flush();
  // Later, so that a handler which closes a client is not re-entered.
  asio::post(socket_->stream.get_executor(), [this] { server_.Left(*this); });
}

void Client::Read() {
  socket_->stream.async_read_some(asio::buffer(socket_->chunk), [this](asio::error_code error, size_t size) {
    if (error || !open_) return Close();
    // The client leaves Nagle's algorithm on, so a delayed acknowledgement would hold its next request back.
    const int on = 1;
    // Linux does not keep this option set for good, so it is renewed after each read.
    setsockopt(socket_->stream.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
    socket_->inbox.append(socket_->chunk.data(), size);
    Consume();
    if (open_) Read();
  });
}

void Client::Consume() {
  std::string_view stream = socket_->inbox;
  // TakeFrame moves the view past each frame it returns. A handler may close the client, so open_
  // is checked again before the next frame is served.
  while (const auto contents = TakeFrame(stream)) {
    if (!open_ || contents->size() < kIdFieldSize) return Close();
    ++frames_received_;
    server_.Serve(*this, static_cast<MsgID>(ReadWord(*contents)), contents->substr(kIdFieldSize));
  }
  // Keeps the start of a frame that has not fully arrived: with 100 bytes in the inbox and 30 left
  // in the view, the first 70 are erased.
  socket_->inbox.erase(0, socket_->inbox.size() - stream.size());
}

Server::Server(asio::io_context& io, std::string name, Filter filter, Timers* timers)
    : name_(std::move(name)),
      filter_(std::move(filter)),
      timers_(timers),
      listener_(std::make_unique<Listener>(io)) {
  listener_->Bind(0);
  // Read before any call of Refuse(true), which binds this same port again.
  port_ = listener_->acceptor.local_endpoint().port();
  // listening starts as false, so this call is what starts listening and accepting.
  Refuse(false);
  HandleBody(MsgID::MSGID_PING,
             [](Client& client, std::string_view body) { client.SendBody(MsgID::MSGID_PING, body); });
}

Server::~Server() = default;

void Server::HandleBody(MsgID id, Handler handler) {
  if (!handlers_.emplace(id, std::move(handler)).second) {
    throw std::logic_error(fmt::format("the {} server already handles {}", name_, MsgIDName(id)));
  }
}

std::vector<Client*> Server::clients() const {
  std::vector<Client*> open;
  for (const auto& client : clients_) {
    if (client->open()) open.push_back(client.get());
  }
  return open;
}

Client* Server::ClientOf(const Account& account) const {
  // Newest first, so after a reconnect the later connection wins. Accounts are compared by
  // address.
  for (const auto& client : clients_ | std::views::reverse) {
    if (client->open() && client->account_ == &account) return client.get();
  }
  return nullptr;
}

void Server::SendTo(const Account& account, MsgID id, const pb::Message& message) const {
  if (Client* client = ClientOf(account)) client->Send(id, message);
}

void Server::Broadcast(MsgID id, const pb::Message& message) const {
  for (Client* client : clients()) {
    if (client->bound()) client->Send(id, message);
  }
}

void Server::Refuse(bool refuse) {
  // Returns when the state already fits: refusing while not listening, or accepting while
  // listening. A second accept loop is thus not started.
  if (listener_->listening != refuse) return;
  listener_->listening = !refuse;
  if (refuse) return listener_->Bind(port_);
  listener_->acceptor.listen();
  Accept();
}

void Server::Accept() {
  listener_->acceptor.async_accept([this](asio::error_code error, tcp::socket stream) {
    // The acceptor was replaced or destroyed. In the second case the server is gone too, so
    // nothing of it may be touched here.
    if (error == asio::error::operation_aborted) return;
    if (!error) {
      clients_.push_back(
          std::make_unique<Client>(*this, std::make_unique<Client::Socket>(std::move(stream))));
      clients_.back()->Read();
    }
    if (listener_->listening) Accept();
  });
}

std::optional<MsgID> Server::Answering(const Client& client) const {
  if (serving_ != &client) return std::nullopt;
  return served_;
}

void Server::Serve(Client& client, MsgID id, std::string_view body) {
  // Saves the request state and restores it on every way out, exceptions included, so a nested
  // Serve gives the outer request its state back.
  struct Serving {
    Client*& serving;
    Client* const outer;
    MsgID& served;
    const MsgID outer_served;
    bool& echoing;
    const bool outer_echoing;
    ~Serving() {
      serving = outer;
      served = outer_served;
      echoing = outer_echoing;
    }
  } const serving{serving_, std::exchange(serving_, &client),
                  served_,  std::exchange(served_, id),
                  echoing_, std::exchange(echoing_, id == MsgID::MSGID_PING)};
  // The filter runs with the request already marked as served, so what it sends to this client
  // counts as a reply. It also sees ids that have no handler.
  if (filter_(client, id, body)) return;
  const auto handler = handlers_.find(id);
  if (handler == handlers_.end()) {
    return Log::Warn("sandbox: the {} server does not answer {} {}", name_, ToInt(id), MsgIDName(id));
  }
  const std::string request = fmt::format("sandbox: {} server, {} {}", name_, ToInt(id), MsgIDName(id));
  Guarded(request, [&] {
    try {
      handler->second(client, body);
    } catch (const NotSignedIn&) {
      Log::Warn("{}: ignored, nobody is signed in", request);
    }
  });
}

void Server::Left(Client& client) {
  for (const auto& listener : leave_listeners_)
    Guarded("sandbox: a client leaves", [&] { listener(client); });
}

}  // namespace hall::sandbox
