// The base of a proxy that talks to a server. Its handlers end when it is removed from the facade.
//
//   void RankProxy::OnRegister() { Handle(gate(), MsgID::MSGID_RANK_RES, &RankProxy::OnRanks); }
//   void RankProxy::Ask() { gate().SendMsg(MsgID::MSGID_RANK_REQ, request); }
//   void RankProxy::OnRanks(const pb::RankRes& reply) { ... }  // msg_handler.h lists the other forms
#pragma once

#include "engine/facade/facade.h"
#include "net/connection_managers.h"

namespace hall {

class NetProxy : public Proxy {
 public:
  using Proxy::Proxy;

  static ConnectionManager& gate();
  static ConnectionManager& game();
  static ConnectionManager& login();

 protected:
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
