-- The machines of the one-line address with a server that sends each of its own messages twice (the others'
-- spins, who comes and goes) at every phase of a round: each other player sits once, and the machine ends
-- on the server's chips and plays on.
local steps = require "games.slots.steps"
sandbox.olslots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "nine_line", "one_line", "elimination" }, steps.PUSHED_TWICE)
