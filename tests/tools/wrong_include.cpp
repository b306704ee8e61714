// Compiled as part of the lobby by the test tools/layer_rules, which expects the build to stop here with the
// rule that this include breaks.
#include "app/features.h"
