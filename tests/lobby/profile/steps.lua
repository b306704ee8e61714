-- What the profile's journeys share.
local signin = require "lobby.signin.steps"

local steps = { toast = signin.toast, last = signin.last, dialog = signin.dialog }

function steps.look(name)
  wait(0.4)
  shot("profile/" .. name)
end

-- The signed-in player's own profile, from the main page's avatar.
function steps.open_own()
  tap "MainPage/PlayerInfo"
  wait_until(function() return text "PlayerInfo/Security/Nickname" ~= "" end, "the account's security")
end

-- Another player's, as a friend row or a seat opens it.
function steps.open_other(id)
  in_client(("Hall.GlobalVariable.current_playersID = %d; Hall.UIManager.Show 'PlayerInfo'"):format(id))
  wait(0.4)
end

return steps
