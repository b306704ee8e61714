#include "lobby/profile/register.h"

#include "engine/base/type.h"
#include "lobby/profile/popups/level_up_window.h"
#include "lobby/profile/popups/win_chips_window.h"
#include "lobby/profile/settings/setting_window.h"

namespace hall {

void RegisterProfile(Types& types) { types.Add<LevelUpWindow, WinChipsWindow, SettingWindow>(); }

}  // namespace hall
