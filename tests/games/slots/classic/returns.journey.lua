-- The fruit theme after a cut and after 3 s in the background, each also with every reply told twice, at every
-- phase of a round (the spin, its end, the free spins, the odds wheel, the charms, the double-up): the server's
-- machine. The other classic themes are swept by returns_themes, a journey of its own so that each keeps well
-- within a journey's time.
-- shares: 6
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "fruit" })
