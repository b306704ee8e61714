#include "engine/engine.h"

#include "engine/base/type.h"
#include "engine/render/register.h"

namespace hall {

void RegisterEngine() {
  Types& types = The<Types>();
  RegisterScene(types);
  RegisterRender(types);
  RegisterAssets();
}

}  // namespace hall
