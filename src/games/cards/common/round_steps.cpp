/*
 * Keeps a round's delayed steps as calls on the owner under one shared name, so one cancel drops
 * them together.
 */
#include "games/cards/common/round_steps.h"

#include "engine/scene/component.h"

namespace hall {

void RoundSteps::Do(float seconds, Action action) { owner_.CallLater(name_, seconds, std::move(action)); }

void RoundSteps::NewRound() { owner_.CancelCalls(name_); }

bool RoundSteps::pending() const { return owner_.HasCall(name_); }

}  // namespace hall
