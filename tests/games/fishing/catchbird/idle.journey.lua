-- A player who stops firing at the birds is warned for thirty seconds and then sent back to the lobby; a shot
-- ends the warning.
local steps = require "games.fishing.catchbird.steps"

sandbox.catchbird { calm = true, luck = 0 }
steps.sit_down()
steps.idle_warning(steps.EAGLE, steps.QUIT)
