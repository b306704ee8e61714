-- The elimination machine after a cut and after 3 s in the background, at every phase of a round (the spin,
-- its end, a cascade's refills, a free spin): a cascade goes on to its end, and its cells rest on the
-- server's last board.
local steps = require "games.slots.steps"
sandbox.olslots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "elimination" })
