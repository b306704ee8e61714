// The client's three ways to its servers. They are components of the core object; everyone reaches them
// through `connections()`, and proxies through NetProxy.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/msg_handler.h"

namespace hall {

class ANetMsgManager;
class TcpConnection;

class ConnectionManager : public Component {
 public:
  static void Describe(Type<ConnectionManager>& type);
  ~ConnectionManager() override;

  // See ANetMsgManager. The login and game managers share their handlers.
  void RegisterMsgHandler(MsgID cmd, MsgInvokeHandler handler);
  void UnregisterMsgHandler(const MsgInvokeHandler& handler);
  void UnregisterMsgHandler(MsgID cmd, const MsgInvokeHandler& handler);
  ANetMsgManager& GetMsgManager() const;

  bool IsConnected() const;
  // Abandons what is under way, with its callback. Throws NetError for an empty host or a port below 1.
  void Connect(const std::string& host, int port, Owned<void(bool)> callback = nullptr);
  // Posts nothing.
  virtual void Disconnect();

  // The message is copied. Without one, the id alone is sent.
  void SendMsg(MsgID cmd, const pb::Message& msg);
  void SendMsg(MsgID cmd, const MessagePtr& msg = nullptr);

  TcpConnection& transport() const;

 protected:
  struct Parts;

  explicit ConnectionManager(std::unique_ptr<Parts> parts);

  // Hands the packet to the transport, or does what this connection does while it is down.
  virtual void Route(const Packet& packet) = 0;

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Send(MsgID cmd, MessagePtr msg);

  std::unique_ptr<Parts> parts_;
};

// While it is down, a request travels as the body of "need_connect_gate".
class GateConnectionManager : public ConnectionManager {
 public:
  GateConnectionManager();
  void Disconnect() override;

 private:
  void Route(const Packet& packet) override;
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

// While it is down, a request joins `gameSendMsgObjList` and starts a new attempt.
class GameConnectionManager : public ConnectionManager {
 public:
  GameConnectionManager();
  void Disconnect() override;

 private:
  void Route(const Packet& packet) override;
  void OnCreate() override;
};

// While it is down, a request is lost.
class LoginConnectionManager : public ConnectionManager {
 public:
  LoginConnectionManager();

 private:
  void Route(const Packet& packet) override;
  void OnCreate() override;
};

// The managers that exist, and the state that they share with the sign-in code above them.
struct Connections : Tracked {
  Ref<ConnectionManager> gate;
  Ref<ConnectionManager> game;
  Ref<ConnectionManager> login;

  // Game requests that wait for the connection; the connection-state command sends and clears them.
  std::vector<Packet> gameSendMsgObjList;

  // A bind reply (pb::SABind) from the login server is kept here unless scripts have said that they asked for
  // it.
  bool haveSendBind = false;
  MessagePtr bindResData;

  // Every request that a manager is given, whether or not its connection is up.
  Event<const Packet&> requested;
};

Connections& connections();

}  // namespace hall
