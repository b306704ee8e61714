-- The horse race in Chinese: the board's words and the rules follow the language, and the settings open over it.
local steps = require "games.arcade.horse_racing.steps"

language(40)
steps.enter(20000)
steps.wait_for_betting()
steps.stake(12, 2)
wait_until(function() return text(steps.area(12, "AllArea")) == "2" end, "the stakes on 3-4", 3)
expect(text "=我的" ~= "", true)
shot "horse/chinese-board"

tap "HelpButton"
wait_for "HelpPanel"
expect(text "HelpPanel/=玩法说明", "玩法说明")
shot "horse/chinese-rules"
tap "HelpPanel/CloseButton"
wait_for_gone "HelpPanel"

tap "SettingButton"
wait_for "SystemSetting"
