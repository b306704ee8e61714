-- Automatic spins at the machines with reels of their own and at the one-line address, left by a cut and for
-- 3 s in the background while an automatic spin's reels roll: back in the room the player has a way on, on the
-- server's chips.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
sandbox.olslots_house { quiet = true }
steps.sweep(require("games.slots.returns").of { "csd", "shz", "five", "nine_line", "one_line", "elimination" }, nil,
            steps.AUTOMATIC)
