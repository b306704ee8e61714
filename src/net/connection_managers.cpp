/*
 * Gives the gate, game and login connections one way to send, and lets each decide what becomes of
 * a request while it is down. An outgoing message is copied, stamped with the time, announced
 * through `requested` and then handed to the subclass's Route. Incoming packets go through the
 * codec and the dispatcher to the handlers in the connection's registry. Each manager enters
 * itself in the shared Connections when it is created, and its frame update drives the transport.
 */
#include "net/connection_managers.h"

#include <google/protobuf/message.h>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/noti_const.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "net/heartbeat.h"
#include "net/msg_registry.h"
#include "net/net_handlers.h"
#include "net/net_log.h"
#include "net/packet_dispatcher.h"
#include "net/packet_handler.h"
#include "net/tcp_connection.h"

namespace hall {
namespace {

// Dropped rather than held while the gate is down: they mean nothing on a later connection.
constexpr MsgID NoNeedSendMsg[] = {MsgID::MSGID_PING, MsgID::MSGID_RECONNECT_REQ};

// The login connection's preview of incoming packets. A bind reply that carries a message is kept
// while haveSendBind is false, and a later one replaces it; other packets pass without effect.
void KeepBindReply(const Packet& packet) {
  if (packet.Cmd != MsgID::MSGID_BIND_RES || !packet.Msg) return;
  Log::Info("AccountUtil.haveSendBind:{}", connections().haveSendBind ? "True" : "False");
  if (!connections().haveSendBind) connections().bindResData = packet.Msg;
}

// Shared by the gate and the login connection, so the text names GatePacketHandler for both. The
// prefix tells them apart: empty for the gate, the time for login.
void LogSender(std::string_view prefix, const Packet& packet) {
  if (packet.Cmd == MsgID::MSGID_PING) return;
  Log::Info("{}GatePacketHandler HandlerSend, msgType:{}, userID:{}", prefix, ToInt(packet.Cmd),
            lobbyHooks().userId());
}

}  // namespace

// What one connection owns, apart from the registry, which is a singleton held by reference.
// Connect hands the transport plain pointers to the handler, the codec and the dispatcher, so
// these must outlive it.
struct ConnectionManager::Parts {
  Parts(NetType type, std::unique_ptr<NetHandler> net_handler, const PacketHandler& codec,
        ANetMsgManager& registry, std::function<void(const Packet&)> preview = nullptr)
      : net_handler(std::move(net_handler)),
        codec(codec),
        registry(registry),
        dispatcher(registry, std::move(preview)),
        transport(type) {}

  std::unique_ptr<NetHandler> net_handler;
  PacketHandler codec;
  ANetMsgManager& registry;
  PacketDispatcher dispatcher;
  TcpConnection transport;  // Last, so that its threads have ended before the rest goes.
};

Connections& connections() { return The<Connections>(); }

void ConnectionManager::Describe(Type<ConnectionManager>& type) {
  using Self = ConnectionManager;
  type.Method("IsConnected", &Self::IsConnected).Method("Disconnect", &Self::Disconnect);
  type.Method("Connect",
              [](Self& self, const std::string& host, int port, std::function<void(bool)> callback) {
                self.Connect(host, port, {self, std::move(callback)});
              });
  type.Method("SendMsg", [](Self& self, MsgID cmd, const MessagePtr& msg) { self.SendMsg(cmd, msg); });
  // Registering and unregistering each build a new MsgInvokeHandler from the script's function, so
  // removal depends on two handlers made from one function comparing equal.
  type.Method("RegisterMsgHandler", [](Self& self, MsgID cmd, const Value& function) {
    self.RegisterMsgHandler(cmd, MsgInvokeHandler(function));
  });
  // Takes the function alone, or an id and the function.
  type.Method("UnregisterMsgHandler", [](Self& self, const Value& first, const Value& function) {
    // A first argument that is not a number is taken as the function, and the second is then
    // ignored.
    if (!first.IsNumber()) return self.UnregisterMsgHandler(MsgInvokeHandler(first));
    self.UnregisterMsgHandler(first.As<MsgID>(), MsgInvokeHandler(function));
  });
  type.Method("GetTotalSendBytes", [](Self& self) { return self.transport().GetTotalSendBytes(); });
  type.Method("GetTotalRecvBytes", [](Self& self) { return self.transport().GetTotalRecvBytes(); });
}

ConnectionManager::ConnectionManager(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where Parts is complete: the header only declares it, and unique_ptr needs the
// whole type to delete it.
ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::RegisterMsgHandler(MsgID cmd, MsgInvokeHandler handler) {
  GetMsgManager().RegisterMsgHandler(cmd, std::move(handler));
}

void ConnectionManager::UnregisterMsgHandler(const MsgInvokeHandler& handler) {
  GetMsgManager().UnregisterMsgHandler(handler);
}

void ConnectionManager::UnregisterMsgHandler(MsgID cmd, const MsgInvokeHandler& handler) {
  GetMsgManager().UnregisterMsgHandler(cmd, handler);
}

ANetMsgManager& ConnectionManager::GetMsgManager() const { return parts_->registry; }

TcpConnection& ConnectionManager::transport() const { return parts_->transport; }

bool ConnectionManager::IsConnected() const { return transport().IsConnected(); }

void ConnectionManager::Connect(const std::string& host, int port, Owned<void(bool)> callback) {
  // Set before the attempt starts, so that its outcome finds this callback and not that of an
  // earlier attempt. Passing none clears the earlier one.
  parts_->net_handler->SetUserCallback(std::move(callback));
  transport().Connect(host, port, parts_->net_handler.get(), &parts_->codec, &parts_->dispatcher);
}

void ConnectionManager::Disconnect() { transport().Disconnect(); }

void ConnectionManager::SendMsg(MsgID cmd, const pb::Message& msg) {
  // New() makes an empty message of the same concrete type, which CopyFrom then fills. The caller
  // may change or destroy its own message at once, even if the packet still waits for a
  // connection.
  std::shared_ptr<pb::Message> copy(msg.New());
  copy->CopyFrom(msg);
  Send(cmd, std::move(copy));
}

void ConnectionManager::SendMsg(MsgID cmd, const MessagePtr& msg) {
  // A message given by pointer is copied too, through the overload above; the caller's pointer is
  // not kept.
  msg ? SendMsg(cmd, *msg) : Send(cmd, nullptr);
}

// Both overloads of SendMsg end here. The time is that of the request, so a packet that waits for
// its connection was stamped before the wait. `requested` fires ahead of Route, and its listeners
// therefore also hear of requests that Route goes on to drop.
void ConnectionManager::Send(MsgID cmd, MessagePtr msg) {
  const Packet packet{.Cmd = cmd, .Msg = std::move(msg), .Now = The<WallClock>().Now()};
  connections().requested.Emit(packet);
  Route(packet);
}

// An override has to call this, as the gate's does, or the transport is no longer updated.
void ConnectionManager::OnUpdate() { transport().Update(Time::Delta()); }

void ConnectionManager::OnDestroy() { transport().Disconnect(); }

// The gate has a registry of its own, while login and game both use AGameNetMsgManager.
GateConnectionManager::GateConnectionManager()
    : ConnectionManager(std::make_unique<Parts>(NetType::NetType_Gate, std::make_unique<GateNetHandler>(),
                                                GatePacketHandler(), AGateNetManager::Instance())) {}

void GateConnectionManager::Disconnect() {
  // The ping goes first, because its thread sends through the transport that is closed next.
  NetWorkPing::Ins().AbortGatePing();
  ConnectionManager::Disconnect();
}

// While the gate is down, a ping or a reconnect request ends here without a trace in the log, and
// any other packet is posted whole, with its id, message and time, for whoever brings the gate up.
void GateConnectionManager::Route(const Packet& packet) {
  if (IsConnected()) {
    // Written for pings as well, which LogSender leaves out.
    Log::Info("发送消息   协议号：{}", ToInt(packet.Cmd));
    LogSender("", packet);
    transport().SendPacket(packet);
  } else if (std::ranges::count(NoNeedSendMsg, packet.Cmd) == 0) {
    facade().SendNotification(NotiConst::need_connect_gate, packet);
  }
}

// Until this runs, `connections().gate` does not refer to this manager.
void GateConnectionManager::OnCreate() { connections().gate = this; }

void GateConnectionManager::OnUpdate() {
  NetWorkPing::Ins().HandleTimeout();
  ConnectionManager::OnUpdate();
}

// The heartbeat's thread sends through this manager's transport.
void GateConnectionManager::OnDestroy() { Disconnect(); }

GameConnectionManager::GameConnectionManager()
    : ConnectionManager(std::make_unique<Parts>(NetType::NetType_Game, std::make_unique<GameNetHandler>(),
                                                GamePacketHandler(), AGameNetMsgManager::Instance())) {}

void GameConnectionManager::Disconnect() {
  // Pings are switched off before the connection they belong to is closed.
  GamePing::CanSend(false);
  ConnectionManager::Disconnect();
}

// Player fire requests and pings are sent without a log line. While the connection is down, each
// call adds its packet to the list and starts an attempt that abandons the one before: three
// requests in a row leave three packets waiting and one attempt under way.
void GameConnectionManager::Route(const Packet& packet) {
  if (IsConnected()) {
    // A join carries the player's token to the game's server: no line of the log shows it, masked or not.
    if (packet.Cmd != MsgID::MSGID_PING && packet.Cmd != MsgID::MSGID_CATCHFISH_PLAYER_FIRE_REQ)
      LogSent(packet, Secrets::LeftOut);
    return transport().SendPacket(packet);
  }
  // Queued before Connect, so that the packet is already on the list whenever the attempt
  // succeeds. If the address is unusable, Connect throws, the error is logged and the packet stays
  // queued for a later attempt.
  connections().gameSendMsgObjList.push_back(packet);
  try {
    Connect(globals().gameIP, globals().gamePort);
  } catch (const NetError& no_address) {
    Log::Error("GameConnectionManager: {}", no_address.what());
  }
}

void GameConnectionManager::OnCreate() { connections().game = this; }

// The only manager that passes a preview, so bind replies are kept from this connection alone.
LoginConnectionManager::LoginConnectionManager()
    : ConnectionManager(std::make_unique<Parts>(NetType::NetType_Login, std::make_unique<LoginNetHandler>(),
                                                LoginPacketHandler(), AGameNetMsgManager::Instance(),
                                                KeepBindReply)) {}

void LoginConnectionManager::Route(const Packet& packet) {
  // Logged before the state is known, so a request that is lost leaves this line too. The
  // LogSender line follows only when the connection is up, which tells the two cases apart for all
  // but pings.
  LogSent(packet);
  if (IsConnected()) LogSender(LogTime() + " ", packet);
  transport().SendPacket(packet);
}

void LoginConnectionManager::OnCreate() { connections().login = this; }

}  // namespace hall
