/*
 * Gives proxies the shared connections and one common way to treat a refused reply. The function
 * that shows refusals is held once for all proxies, so setting it again replaces it for everyone.
 */
#include "net/net_proxy.h"

#include "net/msg_registry.h"

namespace hall {
namespace {

struct RefusalShown {
  std::function<void(int)> show;
};

}  // namespace

ConnectionManager& NetProxy::gate() { return *connections().gate; }
ConnectionManager& NetProxy::game() { return *connections().game; }
ConnectionManager& NetProxy::login() { return *connections().login; }

void NetProxy::SetRefusalShown(std::function<void(int code)> show) {
  The<RefusalShown>().show = std::move(show);
}

bool NetProxy::Accepted(int code, std::string_view what) {
  if (code == kResultSuccess) return true;
  Log::Warn("{} refused: {}", what, code);
  if (const auto& show = The<RefusalShown>().show) show(code);
  return false;
}

// Two calls cover all three connections, since login and game share a registry.
void NetProxy::UnhandleAll() {
  AGateNetManager::Instance().UnregisterAll(*this);
  AGameNetMsgManager::Instance().UnregisterAll(*this);
}

}  // namespace hall
