-- The machine's "i" opens the player's own profile as the lobby shows it, with the account's security.
local slots = require "games.slots.steps"

slots.sit_down()
tap(slots.WINDOW .. "/Info")
wait_until(function() return text "PlayerInfo/Security/Nickname" ~= "" end, "the account's security")
wait_for_text("PlayerInfo/Card/Chips", "100,000.00")
wait(0.4)
shot "slots/profile"
tap "PlayerInfo/Close"
wait_for_gone "PlayerInfo"
