#include "app/features.h"

#include "core/base/lua/lua_mgr.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "net/register.h"

namespace hall {

void RegisterFeatures() {
  RegisterEngine();
  Types& types = The<Types>();
  RegisterLuaBridge(types);
  RegisterNet(types);
}

}  // namespace hall
