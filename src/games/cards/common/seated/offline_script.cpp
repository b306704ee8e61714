/*
 * Plays a list of timed steps as one named routine, each wait counted from the step before.
 */
#include "games/cards/common/seated/offline_script.h"

namespace hall {

void OfflineScript::RunScript(std::vector<Step> steps) {
  StopScript();
  StartRoutine(Play(std::move(steps)), kScript);
}

// Taken by value, so the coroutine's own frame keeps the steps alive across its waits.
Routine OfflineScript::Play(std::vector<Step> steps) {
  for (const Step& step : steps) {
    if (step.wait > 0) co_await Seconds(step.wait);
    if (step.action) step.action();
  }
}

}  // namespace hall
