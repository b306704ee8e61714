// Turn what becomes of a connection into the completion callback, notifications and log lines. Each
// connection manager owns one.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "net/transport.h"

namespace hall {

class NetHandler : public INetHandler {
 public:
  void SetUserCallback(Owned<void(bool)> callback) { callback_ = std::move(callback); }

  void ExceptionCaught(std::string_view error) override;
  float GetConnectingTimeout() override;

 protected:
  explicit NetHandler(std::string_view tag) : tag_(tag) {}

  Owned<void(bool)> callback_;
  const std::string_view tag_;
};

class GateNetHandler : public NetHandler {
 public:
  GateNetHandler() : NetHandler("GateNetHandler") {}

  void ConnectSuccessCallback(Threading) override;
  void ConnectTimeoutCallback(Threading) override;
  void ConnectFailCallback(Threading) override;
  void DisconnectCallback(Threading) override;
};

class GameNetHandler : public NetHandler {
 public:
  GameNetHandler() : NetHandler("GameNetHandler") {}

  void ConnectSuccessCallback(Threading) override;
  void ConnectTimeoutCallback(Threading) override;
  void ConnectFailCallback(Threading) override;
  void DisconnectCallback(Threading) override;
};

// Posts nothing: the sign-in flow learns the outcome from its callback.
class LoginNetHandler : public NetHandler {
 public:
  LoginNetHandler() : NetHandler("LoginNetHandler") {}

  void ConnectSuccessCallback(Threading) override;
  void ConnectTimeoutCallback(Threading) override;
  void ConnectFailCallback(Threading) override;
  void DisconnectCallback(Threading) override;
};

}  // namespace hall
