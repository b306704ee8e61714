-- The nine-line machine from the lobby: three wilds on a line, a win through a tall wild, the chips
-- against the wallet after each spin.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.NINE_LINE)

sandbox.olslots_house { quiet = true }
steps.sit_down(steps.NINE_LINE.room)
steps.expect_frame_clear()
shot "slots/nine-line-ready"

-- Three wilds across the middle row.
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 1, 2, 3 }, { 11, 11, 11 }, { 4, 5, 6 }) }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 15)
-- The middle row's wilds pay 50, and they stand in on the two lines through them that end in fives and twos.
expect(find(W .. "/Machine/Show"):GetComponent("NLSlotsLineAndEffect"):LinesWon(), 3)
wait(0.6)
shot "slots/nine-line-three-wilds"
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Wilds in the bottom and middle rows of reel 0 join into one tall wild; the middle line still wins.
sandbox.olslots { room = "OLSLOTO_NL", grid = grid({ 5, 3, 2 }, { 11, 1, 1 }, { 11, 4, 6 }) }
steps.spin()
steps.wait_past_level_up(W .. "/Machine/Show/TapLayer", 15)
local show = find(W .. "/Machine/Show"):GetComponent("NLSlotsLineAndEffect")
expect(show:LinesWon(), 1)
-- The results log's line ends with each line's leading symbol where it won: the middle line's 1.
expect(show:ResultLine():sub(-63), "      1" .. ("      0"):rep(8))
wait_for_text(W .. "/Bottom/Controls/Win/Value", "2.00", 5)
wait(0.3)
shot "slots/nine-line-tall-wild"
steps.wait_for_idle(20)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
