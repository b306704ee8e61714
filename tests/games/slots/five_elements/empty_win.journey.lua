-- A spin that wins nothing leaves the WIN box blank, as on every machine.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.FIVE)

sandbox.slots_house { quiet = true }
steps.sit_down(steps.FIVE.room)
local WIN = find(W .. "/Win/Value")
expect(text(WIN), "")
sandbox.slots { room = "SLOTO_FSZ", grid = grid({ 1, 2, 3, 4, 5 }, { 9, 10, 10, 1, 2 }, { 6, 7, 8, 1, 2 }) }
steps.spin()
wait_until(function() return steps.machine():Judged() > 0 end, "the line judge", 20)
expect(steps.machine():LinesWon(), 0)
steps.wait_for_idle(25)
expect(text(WIN), "")
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
