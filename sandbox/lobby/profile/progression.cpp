#include "sandbox/lobby/profile/progression.h"

#include "sandbox/lobby/profile/ranks.h"
#include "sandbox/sandbox.h"

namespace hall::sandbox {

void AddProgression(Sandbox& sandbox) { sandbox.Add<Ranks>(); }

}  // namespace hall::sandbox
