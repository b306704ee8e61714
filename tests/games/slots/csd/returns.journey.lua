-- Csd after a cut and after 3 s in the background, at every phase of a round (the spin, its end, the free
-- game's banner, a free spin, the all-alike award): the server's machine.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "csd" })
