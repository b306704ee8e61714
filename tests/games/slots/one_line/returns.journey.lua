-- The nine-line and one-line machines after a cut and after 3 s in the background, at every phase of a round
-- (the spin, its end, the lamp ring, a free spin): the server's machine.
-- shares: 3
local steps = require "games.slots.steps"
sandbox.olslots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "nine_line", "one_line" })
