/*
 * Adds the profile types to the registry: the level-up and win pop-ups, settings, player
 * information, fight data, heads, bag and avatar editing.
 */
#include "lobby/profile/register.h"

#include "engine/base/type.h"
#include "lobby/profile/avatar/avatar_editor.h"
#include "lobby/profile/avatar/up_load_mgr.h"
#include "lobby/profile/heads/bag_panel.h"
#include "lobby/profile/heads/buy_head_panel.h"
#include "lobby/profile/heads/buyhead_prefab.h"
#include "lobby/profile/info/info_setting.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/profile/info/player_info_window.h"
#include "lobby/profile/info/player_util.h"
#include "lobby/profile/info/script_cells.h"
#include "lobby/profile/info/tab_info.h"
#include "lobby/profile/popups/level_up_window.h"
#include "lobby/profile/popups/win_chips_window.h"
#include "lobby/profile/security/tab_fight.h"
#include "lobby/profile/settings/setting_window.h"

namespace hall {

// The leaderboard, VIP and free-chip types are not in these lists; RegisterRanks adds them.
void RegisterProfile(Types& types) {
  types.Add<LevelUpWindow, WinChipsWindow, SettingWindow>();
  types.Add<PlayerInfoProxy, PlayerFightData, PlayerInfoWindow, TabInfo, InfoSetting, PlayerUtil>();
  types.Add<InfoFightCell, TabMessages, TabFight, BuyheadPrefab, BuyHeadPanel, BagPanel, AvatarEditor,
            UpLoadMgr>();
  // The command class binds its own notification names, so none are listed here as they are in
  // RegisterRanks.
  PlayerInfoCommand::RegisterNames();
}

}  // namespace hall
