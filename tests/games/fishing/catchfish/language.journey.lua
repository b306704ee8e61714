-- A change of language at the table writes the boss's banner again, its multiple and its words.
local steps = require "games.fishing.catchfish.steps"

sandbox.catchfish { calm = true, luck = 0 }
steps.sit_down()
sandbox.catchfish_event { name = "boss" }
wait_for "BossWarning/=x200"
tap "CatchFish/Settings"
tap "SystemSetting/Options"
wait(0.4)
tap "SystemSetting/Chinese"
wait_for("BossWarning/=200倍", 2)
tap "SystemSetting/SetPanel/Close"
tap "SystemSetting/Close"
wait_for_gone "SystemSetting"
shot "fishing/boss-warning-in-chinese"
