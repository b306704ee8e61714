/*
 * Turns a window's notifications into messages for the game server. Each table row registers a
 * factory with the facade, and the command that it makes sends the notification's body under the
 * row's id.
 */
#include "games/common/table_requests.h"

#include <memory>
#include <string>

#include "core/base/app_facade.h"
#include "net/net_proxy.h"

namespace hall {
namespace {

class TableRequestCommand : public Command {
 public:
  TableRequestCommand(std::string proxyName, MsgID id) : proxyName_(std::move(proxyName)), id_(id) {}

  void Execute(const Notification& notification) override {
    // Tested when the notification comes, not at registration; without the proxy it is dropped
    // with no log line.
    if (!facade().HasProxy(proxyName_)) return;
    const auto body = notification.body.AsMessage();
    if (!body) return Log::Warn("{} carries no message", notification.name);
    NetProxy::game().SendMsg(id_, *body);
  }

 private:
  const std::string proxyName_;
  const MsgID id_;
};

}  // namespace

void RegisterTableRequests(std::string_view proxyName, std::span<const TableRequest> requests) {
  for (const TableRequest& request : requests) {
    // The name is copied into a string because the factory outlives this call, while the view's
    // text may not.
    facade().RegisterCommand(request.notification, [proxy = std::string(proxyName), id = request.id] {
      return std::make_unique<TableRequestCommand>(proxy, id);
    });
  }
}

}  // namespace hall
