-- A player who stops firing is warned for thirty seconds and then sent back to the lobby; a shot ends the warning.
local steps = require "games.fishing.catchfish.steps"

sandbox.catchfish { calm = true, luck = 0 }
steps.sit_down()
steps.idle_warning(steps.TURTLE, "MSGID_CATCHFISH_QUIT_ROOM_REQ")
