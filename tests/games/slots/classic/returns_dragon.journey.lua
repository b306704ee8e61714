-- The dragon machine after a cut and after 3 s in the background, each also with every reply told twice, at
-- every phase of a round (the spin, its end, the free game's choice, a free game, the double-up): the server's
-- machine.
-- shares: 6
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "dragon" })
