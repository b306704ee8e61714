-- The guide names its fish in words of the player's language, while the sea keeps their names as paths.
local steps = require "games.fishing.seaking.steps"

language(40)
sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0 }
enter_game("SeaKing_2", 400004)
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.5)

tap "SeaKingWindow/Help"
tap "SeaKingHelp/Tabs/Bosses"
for _, words in ipairs { "帝王蟹", "海龙", "黄金龙", "海妖" } do wait_for_text("SeaKingHelp", words, 2) end
tap "SeaKingHelp/Tabs/Normal"
wait_for_text("SeaKingHelp", "小丑鱼", 2)
shot "seaking/guide-chinese"
