-- The lion and dragon machines left for 3 s in the background twice in the spin that brings the free game's
-- choice, and started afresh with the choice on the screen: back in the room the free game won is the
-- player's (the choice again, or, where the room can name no choice, its free spins), it plays, and the
-- machine ends on the server's chips.
-- shares: 4
local steps = require "games.slots.steps"
local returns = require "games.slots.returns"
sandbox.slots_house { quiet = true }
steps.sweep(returns.of { "lion", "dragon" }, nil, returns.CHOICE_AWAY)
