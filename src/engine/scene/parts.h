// The parts of a template that a game or a window may leave out: showing or hiding one that is not there
// passes it over.
#pragma once

#include "engine/scene/component.h"

namespace hall {

inline void ShowPart(Object* part, bool shown) {
  if (part) part->SetActive(shown);
}

// The component's object.
inline void ShowPart(Component* part, bool shown) {
  if (part) part->object().SetActive(shown);
}

}  // namespace hall
