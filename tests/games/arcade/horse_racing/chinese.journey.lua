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

-- Back in the middle of a race: the board says that betting is closed, at 4:3 and
-- at 20:9 too.
tap "SystemSetting/Close"
wait_for_gone "SystemSetting"
wait_until(function() return shown "RacetrackPanel" end, "the race", 40)
cut "HorseRacing"
wait_for("MidPanel/Closed", 15)
expect(text "MidPanel/Closed/Label", "停止下注")
expect(shown "MidPanel/TimeTxt", false)
shot "horse/chinese-closed"
steps.shots_at_other_shapes("horse/chinese-closed")
steps.wait_for_betting()
expect(shown "MidPanel/Closed", false)
