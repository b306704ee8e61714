-- A spin that wins nothing leaves the WIN box blank, as on every machine, and so does the next spin's start.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local WIN = W .. "/Bottom/Controls/Win/Value"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)
expect(text(WIN), "")
local NOTHING = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })
sandbox.slots { room = "OLSLOTO_SHZ", grid = NOTHING }
steps.spin()
wait_until(function() return steps.machine():Judged() > 0 end, "the line judge", 20)
expect(steps.machine():LinesWon(), 0)
steps.wait_for_idle(25)
expect(text(WIN), "")
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
