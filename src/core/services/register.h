// Connects the shared services to the tables and the buttons, and offers them to scripts and templates.
#pragma once

#include <string_view>

#include "engine/base/fwd.h"

namespace hall {

void RegisterCoreServices(Types& types);

// Offers a fishing game's constant to scripts as `CatchFishUtils.<name>`, from that game's (or its family's)
// `Register` function: its bundle's name, its seat tables.
void OfferFishingConstant(Types& types, std::string_view name, Value value);

}  // namespace hall
