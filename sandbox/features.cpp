#include "sandbox/features.h"

#include "sandbox/general_controls.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {

void AddFeatures(Sandbox& sandbox) {
  // One line for each feature. One that others Get in their constructors comes before them.
  sandbox.Add<GeneralControls>();
}

}  // namespace hall::sandbox
