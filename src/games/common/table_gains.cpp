/*
 * Chains the steps after a round through the close callbacks of `UIManager`, so that no step needs
 * a timer or a state of its own. Each callback keeps the owner as a `Ref` and tests it first,
 * because a pop-up can close after its table has gone.
 */
#include "games/common/table_gains.h"

#include "engine/scene/component.h"
#include "games/common/levels.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/hall_data.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void ShowLevelUp(Component& owner, int level, std::function<void(int chips)> rewarded, Action then) {
  if (!IsLevelReached(level)) {
    if (then) then();
    return;
  }
  HallData& hall = HallData::Ins();
  const int before = hall.PlayerLevel;
  // Raised before the pop-up opens, so that the same level reported again meanwhile fails
  // `IsLevelReached` and opens no second one.
  hall.PlayerLevel = level;
  const Ref<Component> alive = &owner;
  UIManager::Ins().Show("LevelUp", before, [alive, rewarded = std::move(rewarded), then = std::move(then)] {
    if (!alive) return;
    // The reward is in the row of the level just completed: a player who reaches 8 gets the chips
    // of row 7.
    const auto* row = tables().p_expInfo.FindRecord(HallData::Ins().PlayerLevel - 1);
    if (row && rewarded) rewarded(row->ichips());
    if (then) then();
  });
}

void ShowQueuedAchievements(Component& owner, Action done) {
  AchievementDataMgr& achievements = AchievementDataMgr::getInstance();
  if (achievements.GetPopWindowRecordCount() < 1) {
    if (done) done();
    return;
  }
  const int first = achievements.GetPopWindowRecord().front();
  // Taken off the queue before it shows, so that the call made on closing finds the next record in
  // front and the chain ends at an empty queue.
  achievements.RemovePopWindowRecord(first);
  const Ref<Component> alive = &owner;
  UIManager::Ins().Show("AchievementGet", first, [alive, done = std::move(done)] {
    if (alive) ShowQueuedAchievements(*alive, done);
  });
}

void ShareWithout(Component& owner, std::vector<Ref<Object>> buttons, Action afterwards) {
  for (Object* button : buttons) {
    if (button) button->SetActive(false);
  }
  const Ref<Component> alive = &owner;
  UIManager::Ins().Show("Share", {}, [alive, buttons, afterwards = std::move(afterwards)] {
    if (!alive) return;
    // Shows every button still alive, even one that was hidden before the share, so pass only
    // those that should be visible afterwards.
    for (Object* button : buttons) {
      if (button) button->SetActive(true);
    }
    if (afterwards) afterwards();
  });
}

}  // namespace hall
