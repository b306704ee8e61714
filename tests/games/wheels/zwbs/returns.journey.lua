-- The table after a cut and after 3 s in the background, at each phase of a round: the server's table. Left
-- out until a stake stands through a cut: betting and the draw left by a cut.
local steps = require "games.wheels.steps"
steps.sweep(steps.TABLES.zwbs, { ["betting cut"] = true, ["draw cut"] = true })
