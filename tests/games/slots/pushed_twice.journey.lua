-- The machines of the classic address with a server that sends each of its own messages twice (the others'
-- spins, who comes and goes) at every phase of a round: each other player sits once, and the machine ends
-- on the server's chips and plays on.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "fruit", "cave", "night", "wealth", "lion", "dragon", "csd",
                                                "shz", "five" }, steps.PUSHED_TWICE)
