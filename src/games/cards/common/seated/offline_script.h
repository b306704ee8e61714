// The scaffold of a seated table's offline simulator: a script of timed steps that stands in for the
// server's replies and pushes. Starting a new script stops the one that runs, so two never interleave.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/routine.h"

namespace hall {

class OfflineScript : public Component {
 public:
  struct Step {
    float wait = 0;  // seconds before the step
    std::function<void()> action;
  };

  static constexpr char kScript[] = "offlineScript";

  // Stops the running script and starts this one.
  void RunScript(std::vector<Step> steps);
  void StopScript() { StopRoutine(kScript); }

 private:
  Routine Play(std::vector<Step> steps);
};

}  // namespace hall
