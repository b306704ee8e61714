#pragma once

namespace hall {

class Types;

void RegisterFiveElementsSlots(Types& types);

}  // namespace hall
