// The gate's side of the player's progression: boards, VIP and free chips, tasks, login rewards, the
// seven-day activity and the lucky wheel.
#pragma once

namespace hall::sandbox {

class Sandbox;

void AddProgression(Sandbox& sandbox);

}  // namespace hall::sandbox
