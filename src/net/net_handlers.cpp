/*
 * Tells the rest of the client how a connection attempt ended: the completion callback gets true
 * or false before any notification goes out, so observers find its work done. The calls come from
 * TcpConnection::Update, which has already dropped the link when it reports a timeout, failure or
 * break. The loss of an established connection leaves the callback alone.
 */
#include "net/net_handlers.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "net/net_log.h"

namespace hall {

void NetHandler::ExceptionCaught(std::string_view error) { Log::Error("{}: {}", tag_, error); }

// Read anew in each Update while an attempt waits, so a changed setting also applies to the
// attempt under way.
float NetHandler::GetConnectingTimeout() { return globals().ConnectOutTime; }

void GateNetHandler::ConnectSuccessCallback(Threading) {
  Log::Info("ConnectSuccessCallback................");
  // The member is emptied before the call, so a callback that sets a successor through
  // SetUserCallback does not destroy itself while it runs.
  std::exchange(callback_, nullptr)(true);
  facade().SendNotification(NotiConst::gate_connect_success);
}

void GateNetHandler::ConnectTimeoutCallback(Threading) {
  callback_(false);
  facade().SendNotification(NotiConst::gate_connect_timeout);
}

void GateNetHandler::ConnectFailCallback(Threading) {
  callback_(false);
  facade().SendNotification(NotiConst::gate_connect_failure);
}

void GateNetHandler::DisconnectCallback(Threading) {
  facade().SendNotification(NotiConst::gate_connect_break);
}

void GameNetHandler::ConnectSuccessCallback(Threading) {
  callback_(true);
  facade().SendNotification(NotiConst::game_connect_success);
  // Of the four game outcomes, only success is also sent to Lua directly; the others go to the
  // facade alone.
  LuaMgr::SendNotification(NotiConst::game_connect_success);
}

void GameNetHandler::ConnectTimeoutCallback(Threading) {
  callback_(false);
  facade().SendNotification(NotiConst::game_connect_timeout);
}

void GameNetHandler::ConnectFailCallback(Threading) {
  Log::Info("{} GameNetHandler ConnectFailCallback.................", LogTime());
  callback_(false);
  facade().SendNotification(NotiConst::game_connect_failure);
}

void GameNetHandler::DisconnectCallback(Threading) {
  facade().SendNotification(NotiConst::game_connect_break);
}

void LoginNetHandler::ConnectSuccessCallback(Threading) { callback_(true); }

void LoginNetHandler::ConnectTimeoutCallback(Threading) {
  callback_(false);
  Log::Info("{}: 登陆连接超时", tag_);
}

void LoginNetHandler::ConnectFailCallback(Threading) {
  callback_(false);
  Log::Info("{}: 登陆连接失败", tag_);
}

void LoginNetHandler::DisconnectCallback(Threading) { Log::Info("{}: 登陆连接断开", tag_); }

}  // namespace hall
