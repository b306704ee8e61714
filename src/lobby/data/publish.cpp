/*
 * Hands the same notification and body to both dispatchers, one call after the other.
 */
#include "lobby/data/publish.h"

#include "core/base/app_facade.h"
#include "core/base/lua/lua_mgr.h"

namespace hall {

void Publish(std::string_view notification, const Value& body) {
  facade().SendNotification(notification, body);
  LuaMgr::SendNotification(notification, body);
}

}  // namespace hall
