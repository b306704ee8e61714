-- Csd's free game after a cut and after 3 s in the background, left in its middle and in its last spin, and
-- with a free spin's reply lost before a cut: it plays on, and WIN reads the free game's total as the server
-- paid it.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "csd_free" })
