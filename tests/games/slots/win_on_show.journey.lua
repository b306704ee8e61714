-- A winning spin left by a cut and for 3 s in the background while its win is on show, by hand and in automatic
-- spins, at the machines with reels of their own (Csd, the five-elements machine) and at the lion's: back in the
-- room WIN reads the spin's win, which the chips already hold, and the machine rests on the server's chips.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").winning { "five", "csd", "lion" }, nil, steps.WIN_ON_SHOW)
