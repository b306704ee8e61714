#pragma once

namespace hall {

class Types;

void RegisterCsdSlots(Types& types);

}  // namespace hall
