/*
 * Registers the reward and progression types, binds request notifications to the commands that
 * serve them, and hooks the achievement data into the return to login.
 */
#include "lobby/profile/rewards/register.h"

#include "core/base/app_facade.h"
#include "engine/base/type.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/return_to_login.h"
#include "lobby/profile/ranks/register.h"
#include "lobby/profile/rewards/achievement_get_window.h"
#include "lobby/profile/rewards/achievement_info_panel.h"
#include "lobby/profile/rewards/continus_log_window.h"
#include "lobby/profile/rewards/seven_day_window.h"
#include "lobby/profile/rewards/task_window.h"
#include "lobby/profile/wheel/register.h"

namespace hall {

void RegisterRewards(Types& types) {
  RegisterRanks(types);
  RegisterWheel(types);
  types.Add<AchievementDataMgr, AchievementGetWindow, AchievementInfoPanel, AchievementItem>();
  types.Add<TaskUtil, TaskProxy, TaskItemCell, TaskWindow>();
  types.Add<ContinusLogProxy, RewardItem, ContinusLogWindow>();
  types.Add<SevenDayProxy, HongBao, SevenDayWindow, SevenDayLoginWindow>();
  // A window's request is only a posted name; these bindings bring it to the command that calls
  // the proxy. The seven-day window needs none, as it calls its proxy directly.
  facade().registerMultiCommand<TaskCommand>({TaskNoti::TASK_LIST_REQ, TaskNoti::TASK_GETAWAKE_REQ});
  facade().registerMultiCommand<ContinusLogCommand>({ContinusLogNoti::CONTINUSLOG_GET_REQ});
  returningToLogin().Add(The<AchievementDataMgr>(), &AchievementDataMgr::ClearAll);
}

}  // namespace hall
