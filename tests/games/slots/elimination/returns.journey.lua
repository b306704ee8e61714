-- The elimination machine's free series after a cut and after 3 s in the background, left in its middle
-- and in its last spin, each in a cascade, and with a free spin's reply lost before a cut: the series plays
-- on to the server's total, and the cells at rest read the last cascade's board.
local steps = require "games.slots.steps"
sandbox.olslots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "elimination_free" })
