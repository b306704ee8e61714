-- The lion and dragon machines left by a cut and for 3 s in the background in the spin that brings the free
-- game's choice, while its reels roll and once its scatters have shown: back in the room the choice comes once,
-- over the reels of that spin, the free game chosen starts by itself, and the machine ends on the server's chips.
-- shares: 4
local steps = require "games.slots.steps"
local returns = require "games.slots.returns"
sandbox.slots_house { quiet = true }
steps.sweep(returns.of { "lion", "dragon" }, nil, returns.CHOICE)
