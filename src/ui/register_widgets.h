// Offers the shared widgets to templates and scripts.
#pragma once

namespace hall {

class Types;

void RegisterWidgets(Types& types);

}  // namespace hall
