-- A client started afresh in the middle of a free series, at the machines that play one (the classic themes,
-- the dragon's free game, Shz's free rolls, Csd's free game): back at the machine the series plays on to its
-- end, on the server's chips. No room message names the series' total, so the card that closes it names what
-- the spins played since won, and says so; Csd, whose WIN is the close, ends on the last spin's win.
local steps = require "games.slots.steps"
sandbox.slots_house { quiet = true }
steps.sweep(require("games.slots.returns").midway { "fruit", "dragon", "shz", "csd_free" }, steps.AFRESH)
