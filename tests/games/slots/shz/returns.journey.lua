-- Shz after a cut and after 3 s in the background, at every phase of a round (the spin, its end, the free
-- rolls, the marquee, the double-up's choice, its dealer and its dice): the server's machine.
-- shares: 3
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "shz" })
