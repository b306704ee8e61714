-- The machines of the classic address with a server that sends each of its own messages twice (the others'
-- spins, who comes and goes) at every phase of a round: each other player sits once, and the machine ends
-- on the server's chips and plays on.
-- shares: 6
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
-- Its shares are dealt by machine, each machine's phases played in their order: the three longest, the lion,
-- the dragon and the fruit theme, each alone.
steps.sweep(share_of(require("games.slots.returns").of { "cave", "night", "wealth", "lion", "dragon", "fruit",
                                                         "csd", "shz", "five" }), steps.PUSHED_TWICE)
