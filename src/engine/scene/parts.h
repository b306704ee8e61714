// The parts of a template that a game or a window may leave out: showing or hiding one that is not there
// passes it over. A part is an object, or a component, whose object is shown.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_arg.h"

namespace hall {

inline void ShowPart(ObjectArg part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace hall
