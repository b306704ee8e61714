#include "net/net_proxy.h"

#include "net/msg_registry.h"

namespace hall {

ConnectionManager& NetProxy::gate() { return *connections().gate; }
ConnectionManager& NetProxy::game() { return *connections().game; }
ConnectionManager& NetProxy::login() { return *connections().login; }

void NetProxy::UnhandleAll() {
  AGateNetManager::Instance().UnregisterAll(*this);
  AGameNetMsgManager::Instance().UnregisterAll(*this);
}

}  // namespace hall
