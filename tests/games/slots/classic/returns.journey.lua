-- The classic themes and the lion and dragon machines after a cut and after 3 s in the background, at every
-- phase of a round (the spin, its end, the free spins and free games, the odds wheel, the charms, the
-- double-ups): the server's machine.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "fruit", "cave", "night", "wealth", "lion", "dragon" })
