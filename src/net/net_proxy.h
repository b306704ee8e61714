// The base of a proxy that talks to a server. Its handlers end when it is removed from the facade.
//
//   void RankProxy::OnRegister() { Handle(gate(), MsgID::MSGID_RANK_RES, &RankProxy::OnRanks); }
//   void RankProxy::Ask() { gate().SendMsg(MsgID::MSGID_RANK_REQ, request); }
//   void RankProxy::OnRanks(const pb::RankRes& reply) { ... }  // msg_handler.h lists the other forms
//
// A message that only travels on to the facade under a notification needs no handler of its own:
//
//   Handle(game(), MsgID::MSGID_X_PUSH, &Self::Relay<pb::XPush, XNoti::PUSH>);        as it comes
//   Handle(game(), MsgID::MSGID_X_RES, &Self::Checked<pb::XRes, XNoti::RES>);         on success only
//   Handle(game(), MsgID::MSGID_Y_RES, &Self::Checked<pb::YRes, YNoti::RES, &pb::YRes::ret>);
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/base/app_facade.h"
#include "engine/base/log.h"
#include "net/connection_managers.h"
#include "protocol/result_code.h"

namespace hall {

class NetProxy : public Proxy {
 public:
  using Proxy::Proxy;

  static ConnectionManager& gate();
  static ConnectionManager& game();
  static ConnectionManager& login();

  // How a refused reply is shown to the player: the window layer sets it at start-up. Until then, and
  // whatever it does, a refusal gets a log line.
  static void SetRefusalShown(std::function<void(int code)> show);
  // True for success; any other code is logged under `what` and shown.
  static bool Accepted(int code, std::string_view what);

 protected:
  template <class Message>
  using Received = std::shared_ptr<const Message>;

  // Posts the message under `kNotification`, with the message as its body.
  template <class Message, const char* kNotification>
  void Relay(Received<Message> message) {
    if (!message) return Log::Warn("{}: no message", kNotification);
    facade().SendNotification(kNotification, Value(message));
  }

  // The same for a reply whose result field must be the usual success code; a refusal is not posted.
  template <class Message, const char* kNotification, auto kResult = &Message::iresultid>
  void Checked(Received<Message> message) {
    if (!message) return Log::Warn("{}: no message", kNotification);
    if (!Accepted(static_cast<int>(((*message).*kResult)()), kNotification)) return;
    facade().SendNotification(kNotification, Value(message));
  }

  template <class Method, class Self>
  void Handle(ConnectionManager& connection, MsgID id, Method Self::* handler) {
    connection.RegisterMsgHandler(id, {static_cast<Self*>(this), handler});
  }

  // For a handler that must end before the proxy does.
  template <class Method, class Self>
  void Unhandle(ConnectionManager& connection, MsgID id, Method Self::* handler) {
    connection.UnregisterMsgHandler(id, {static_cast<Self*>(this), handler});
  }
  void UnhandleAll();
};

}  // namespace hall
