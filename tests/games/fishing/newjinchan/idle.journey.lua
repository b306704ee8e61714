-- A player who stops firing at the lagoon is warned for thirty seconds and then sent back to the lobby; a shot
-- ends the warning.
local steps = require "games.fishing.newjinchan.steps"

sandbox.newjinchan { calm = true, luck = 0 }
steps.sit_down()
steps.idle_warning(steps.MOON_CARP, steps.QUIT)
