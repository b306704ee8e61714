#include "lobby/profile/rewards/register.h"

#include "engine/base/type.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/return_to_login.h"
#include "lobby/profile/ranks/register.h"
#include "lobby/profile/rewards/achievement_get_window.h"
#include "lobby/profile/rewards/achievement_info_panel.h"

namespace hall {

void RegisterRewards(Types& types) {
  RegisterRanks(types);
  types.Add<AchievementDataMgr, AchievementGetWindow, AchievementInfoPanel, AchievementItem>();
  returningToLogin().Add(The<AchievementDataMgr>(), &AchievementDataMgr::ClearAll);
}

}  // namespace hall
