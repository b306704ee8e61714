-- A player who stops firing at the hundred birds is warned for thirty seconds and then sent back to the lobby;
-- a shot ends the warning.
local steps = require "games.fishing.bncf.steps"

sandbox.bncf { calm = true, luck = 0 }
steps.sit_down()
steps.idle_warning(steps.SEA_EAGLE, steps.QUIT)
