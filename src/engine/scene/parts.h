// The parts of a template that a game or a window may leave out: showing, hiding, enabling or disabling one
// that is not there passes it over. A part is an object, or a component, whose object is meant.
#pragma once

#include "engine/scene/object.h"
#include "engine/scene/object_arg.h"
#include "engine/widgets/button.h"

namespace hall {

inline void ShowPart(ObjectArg part, bool shown) {
  if (part) part->SetActive(shown);
}

// The part's button takes taps, or not; a part without a button is passed over too.
inline void EnablePart(ObjectArg part, bool enabled) {
  if (!part) return;
  if (auto* button = part->GetComponent<Button>()) button->SetInteractable(enabled);
}

}  // namespace hall
