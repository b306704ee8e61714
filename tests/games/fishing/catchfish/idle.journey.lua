-- A player who stops firing is warned for thirty seconds and then sent back to the lobby; a shot ends the warning.
local steps = require "games.fishing.catchfish.steps"

local function warning(seconds) return "Fire a shot, or you leave the table in " .. seconds .. " s." end

sandbox.catchfish { calm = true, luck = 0 }
steps.sit_down()
wait(59)
expect(shown("=" .. warning(30)), false)
steps.wait_for_toast(warning(30))
steps.wait_for_toast(warning(29))
shot "fishing/idle-warning"

-- A shot, and the count stops; the next one starts a minute after it.
steps.place(steps.TURTLE, 400, 500)
steps.shoot(399, 480)
wait(5)
expect(shown("=" .. warning(25)), false)
wait(53.5)
expect(shown("=" .. warning(30)), false)
steps.wait_for_toast(warning(30))
local quits = #sent "MSGID_CATCHFISH_QUIT_ROOM_REQ"
wait(29)
expect(#sent "MSGID_CATCHFISH_QUIT_ROOM_REQ", quits)
wait_for_sent "MSGID_CATCHFISH_QUIT_ROOM_REQ"
wait_for_lobby()
