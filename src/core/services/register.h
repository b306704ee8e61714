// Connects the shared services to the tables and the buttons, and offers them to scripts and templates.
#pragma once

#include "engine/base/fwd.h"

namespace hall {

void RegisterCoreServices(Types& types);

}  // namespace hall
