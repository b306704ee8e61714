-- The cave, night and wealth themes after a cut and after 3 s in the background, each also with every reply
-- told twice, at every phase of a round (the spin, its end, the free spins, the odds wheel, the charms, the
-- double-up): the server's machine.
-- shares: 2
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "cave", "night", "wealth" })
