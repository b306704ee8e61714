-- The table after a cut and after 3 s in the background, at each phase of a round: the server's table. Left
-- out until a stake stands through a cut and the table shows a win drawn while it was away: betting left by
-- a cut, and the draw left either way.
local steps = require "games.wheels.steps"
steps.sweep(steps.TABLES.fqzs, { ["betting cut"] = true, ["draw cut"] = true, ["draw background"] = true })
