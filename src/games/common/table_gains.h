// The pop-ups that follow a round at any table: the level that the player has just reached, then each
// achievement earned, one after the other. Each step waits for the pop-up before it to close, and nothing
// after it runs once `owner` is gone.
//
//   ShowLevelUp(*this, reply.iplayerlevel(), [this](int chips) { seat->AddChips(chips); },
//               [this] { ShowQueuedAchievements(*this, nullptr); });
#pragma once

#include <functional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace hall {

class Component;
class Object;

// When `level` is one that the player has just reached: raises the lobby's level, shows "LevelUp" and, once
// it closes, hands the level's reward of chips to `rewarded` (if the levels' table has one), then runs
// `then`. Any other level runs `then` at once.
void ShowLevelUp(Component& owner, int level, std::function<void(int chips)> rewarded, Action then);

// Opens each queued achievement pop-up after the one before; then runs `done`.
void ShowQueuedAchievements(Component& owner, Action done);

// Takes the screen's picture without the share buttons on it, shows them again once the sharing is done,
// then runs `afterwards`.
void ShareWithout(Component& owner, std::vector<Ref<Object>> buttons, Action afterwards = nullptr);

}  // namespace hall
