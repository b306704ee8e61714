/*
 * Adds Label and InputField to the type registry that the caller passes.
 */
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"

namespace hall {

void RegisterText(Types& types) { types.Add<Label, InputField>(); }

}  // namespace hall
