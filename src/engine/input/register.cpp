/*
 * Adds the collider and the pointer listener, then the widgets, to the set of types that the
 * caller passes in.
 */
#include "engine/input/register.h"

#include "engine/base/type.h"
#include "engine/input/box_collider.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace hall {

void RegisterInput(Types& types) {
  types.Add<BoxCollider, PointerListener>();
  types.Add<Button, Toggle, ProgressBar, Slider, Grid, FlowLayout, ScrollView, ScrollDragArea>();
}

}  // namespace hall
