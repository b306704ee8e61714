-- The table after a cut and after 3 s in the background, at each phase of a round: the server's table. Its
-- result shows only as a win on an area, which a random draw may not bring, so the draw's end is left by the
-- draw's cases.
local steps = require "games.wheels.steps"
steps.sweep(steps.TABLES.wxhh, { ["result cut"] = true, ["result background"] = true })
