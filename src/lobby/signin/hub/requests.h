// Shorthand for the hub's own source files.
#pragma once

#include "lobby/data/account_util.h"
#include "net/net_proxy.h"

namespace hall::hub {

inline void Send(MsgID id, const pb::Message& request) { NetProxy::gate().SendMsg(id, request); }

// A request that only says who is asking.
template <class Request>
Request FromPlayer() {
  Request request;
  request.set_iuserid(AccountUtil::UserID());
  return request;
}

}  // namespace hall::hub
