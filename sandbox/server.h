// One stand-in TCP server (login, gate or a game's) on a free loopback port, and the clients connected to it.
// The sandbox owns its servers; everything here runs on the sandbox's one thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/message.h"
#include "protocol/msg_id.h"

namespace asio {
class io_context;
}

namespace hall::sandbox {

class Account;
class Server;
class Timers;

// One connection. It stays valid, closed, after the peer has gone, so a timer or a seat may keep a pointer to
// it.
class Client {
 public:
  struct Socket;

  Client(Server& server, std::unique_ptr<Socket> socket);
  ~Client();

  // Do nothing once the connection is closed.
  void Send(MsgID id, const pb::Message& message);
  void SendBody(MsgID id, std::string_view body);
  void Close();

  void Bind(Account& account) { account_ = &account; }
  bool bound() const { return account_ != nullptr; }

  // The player on this connection. Without one it throws NotSignedIn, which makes the server ignore the
  // request.
  Account& account() const;

  Server& server() const { return server_; }
  bool open() const { return open_; }
  int remote_port() const { return remote_port_; }
  uint64_t frames_sent() const { return frames_sent_; }
  uint64_t frames_received() const { return frames_received_; }

 private:
  friend class Server;

  void Write(MsgID id, std::string_view body);
  void Read();
  void Consume();
  void Flush();

  Server& server_;
  std::unique_ptr<Socket> socket_;
  Account* account_ = nullptr;
  bool open_ = true;
  int remote_port_ = 0;
  uint64_t frames_sent_ = 0;
  uint64_t frames_received_ = 0;
};

struct NotSignedIn : std::runtime_error {
  NotSignedIn() : std::runtime_error("nobody is signed in on this connection") {}
};

class Server {
 public:
  using Handler = std::function<void(Client& client, std::string_view body)>;

  // Sees each request before its handler, and returns true to keep it from the handler. As the outbound
  // filter, it sees each message before it leaves (the heartbeat's echo and the copies of AnswerTwice and
  // PushTwice excepted), and returns true to keep it from the wire.
  using Filter = std::function<bool(Client& client, MsgID id, std::string_view body)>;

  // Listens at once, and echoes the heartbeat. The timers hold back the copies of AnswerTwice and PushTwice;
  // without them a copy follows its message at once.
  Server(asio::io_context& io, std::string name, Filter filter, Timers* timers = nullptr);
  ~Server();

  // "login", "gate", or the game's mode name.
  const std::string& name() const { return name_; }
  int port() const { return port_; }

  // One handler for each id; Feature::Handle is the typed form.
  void HandleBody(MsgID id, Handler handler);

  void FilterOutbound(Filter filter) { outbound_ = std::move(filter); }
  // The request that the server is answering on this connection now, if it is answering one: what makes a
  // message sent now its reply.
  std::optional<MsgID> Answering(const Client& client) const;

  // Called when a connection has closed, from either end.
  void OnLeave(std::function<void(Client&)> listener) { leave_listeners_.push_back(std::move(listener)); }

  // The open connections, oldest first.
  std::vector<Client*> clients() const;

  // The player's newest open connection, or null.
  Client* ClientOf(const Account& account) const;

  // Does nothing when the player is not connected, as house players never are.
  void SendTo(const Account& account, MsgID id, const pb::Message& message) const;

  // To every client that is bound to an account.
  void Broadcast(MsgID id, const pb::Message& message) const;

  // While set, attempts to connect are refused. Open connections stay.
  void Refuse(bool refuse);

  // While set, every reply (what goes to the requesting client while its request is served) goes out again a
  // frame later, the same bytes, as from a server that answers twice. Pushes and the heartbeat's echo go
  // once.
  void AnswerTwice(bool twice) { answers_twice_ = twice; }
  bool answers_twice() const { return answers_twice_; }

  // While set, every message the server sends unasked (a push, a settlement, a catch, a result: what goes to
  // a client other than the one whose request is served, or to anyone from a timer) goes out again a frame
  // later, the same bytes. Replies and the heartbeat's echo go once.
  void PushTwice(bool twice) { pushes_twice_ = twice; }
  bool pushes_twice() const { return pushes_twice_; }

  // How long after a message its copy follows.
  static constexpr double kRepeatDelay = 1.0 / 60;

 private:
  friend class Client;
  struct Listener;

  void Accept();
  void Serve(Client& client, MsgID id, std::string_view body);
  void Left(Client& client);

  const std::string name_;
  const Filter filter_;
  Filter outbound_;
  Timers* const timers_;
  std::unique_ptr<Listener> listener_;
  int port_ = 0;
  std::map<MsgID, Handler> handlers_;
  std::vector<std::function<void(Client&)>> leave_listeners_;
  std::vector<std::unique_ptr<Client>> clients_;
  Client* serving_ = nullptr;  // Whose request is being served.
  MsgID served_{};             // Which.
  bool echoing_ = false;       // The request served is the heartbeat.
  bool answers_twice_ = false;
  bool pushes_twice_ = false;
};

}  // namespace hall::sandbox
