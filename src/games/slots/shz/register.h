#pragma once

namespace hall {

class Types;

void RegisterShzSlots(Types& types);

}  // namespace hall
