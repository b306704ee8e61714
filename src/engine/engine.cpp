#include "engine/engine.h"

#include "engine/base/type.h"

namespace hall {

void RegisterEngine() {
  Types& types = The<Types>();
  RegisterScene(types);
}

}  // namespace hall
