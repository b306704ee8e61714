-- The settings panel: its switches and the language outlast a restart, and it signs the player out.
local function open_settings()
  tap "MainPage/Settings"
  wait(0.4)
end
local function switch(name) return field("SystemSetting/" .. name, "Sprite", "spriteName") end

sign_in_as_guest()
open_settings()
expect(find("SystemSetting/Main").localPosition[2], -96)
expect(switch "Sound":match "[^/]*$", "btn_sound_on")
tap "SystemSetting/Music"
shot "profile/settings"
tap "SystemSetting/Sound"

-- The panel slides out before it goes.
tap "SystemSetting/Main/Close"
expect(shown "SystemSetting", true)
wait_for_gone("SystemSetting", 1)

-- A fishing table has no chat.
open_settings()
in_client 'Hall.GlobalVariable.CurrentScene = "Game_CatchFish"'
tap "SystemSetting/Chat"
wait_for "=Chat is not open in fishing and bird games"
expect(shown "SystemSetting", true)
in_client 'Hall.GlobalVariable.CurrentScene = "Lobby_Scene"'
wait_for_gone "=Chat is not open in fishing and bird games"

-- Closing the language and account panel is a tap spent on that panel: the settings come back, and the next
-- tap where their buttons are is theirs, not the game tile's under them.
local music = touchable "SystemSetting/Music"
tap "SystemSetting/Options"
wait(0.4)
tap "SystemSetting/Chinese"
wait_for_text("SystemSetting/ChangeAccount/Label", "切换账号")
expect(shown "SystemSetting/BindAccount", false)
shot "profile/settings-language"
tap "SystemSetting/SetPanel/Close"
expect(shown "SystemSetting/SetPanel", false)
wait(0.4)
tap_at(music.x, music.y)
wait(0.2)
expect(shown "MainPage/Games/Download", false, "a tile under the settings began to download")
expect(shown "MainPage/Games/Ready", false, "a tile under the settings is ready to play")
expect(switch "Music":match "[^/]*$", "hall-settingBtnBg")
expect(text "SystemSetting/Main/Title", "设置")
shot "profile/settings-back"
tap "SystemSetting/Music"
tap "SystemSetting/Main/Close"
wait_for_gone("SystemSetting", 1)

restart()
sign_in_as_guest()
open_settings()
expect(text "SystemSetting/Main/Title", "设置")
expect(switch "Music":match "[^/]*$", "hall-settingBtnFg")
expect(switch "Sound":match "[^/]*$", "btn_sound_off")

tap "SystemSetting/SignOut"
tap "OperaPopUp/=取消"
wait(0.5)
expect(scene(), "Lobby_Scene")
open_settings()
tap "SystemSetting/SignOut"
tap "OperaPopUp/=确定"
wait_for_login_window()
