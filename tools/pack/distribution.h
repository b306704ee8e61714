// The files that a distribution server holds, and those that ship with the program.
#pragma once

#include "tools/pack/plan.h"
#include "tools/pack/signer.h"
#include "tools/pack/storage.h"

namespace hall::pack {

struct Output {
  Tree distribution;
  Tree builtIn;
  std::string settings;  // the deployment settings that must match the distribution
};

// Every asset of the plan has its bytes by now.
Output Assemble(const Plan& plan, const Options& options, const Signer& signer);

}  // namespace hall::pack
