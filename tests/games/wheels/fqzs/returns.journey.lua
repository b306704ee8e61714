-- The table after a cut and after 3 s in the background, at each phase of a round: the server's table.
local steps = require "games.wheels.steps"
steps.sweep(steps.TABLES.fqzs)
