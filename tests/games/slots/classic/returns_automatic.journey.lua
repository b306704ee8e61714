-- Automatic spins at the classic themes and the lion and dragon machines, left by a cut and for 3 s in the
-- background while an automatic spin's reels roll: back in the room the player has a way on, on the server's
-- chips.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "fruit", "cave", "night", "wealth", "lion", "dragon" }, nil,
            steps.AUTOMATIC)
