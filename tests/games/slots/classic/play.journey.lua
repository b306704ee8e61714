-- The fruit machine from its tile: a losing spin, a winning line, the stop button, and the way out; the
-- chips on screen follow the wallet after each spin.
local steps = require "games.slots.steps"
local grid = steps.grid

-- The house players sit still, so that their figures are the same in every picture.
sandbox.slots_house { quiet = true }
steps.sit_down(steps.FRUIT)
shot "slots/fruit-ready"
steps.expect_jackpots_alike()
local before = steps.chips_of_the_sandbox()

-- A spin that wins nothing.
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 }) }
local request = steps.spin()
expect(request.iLine, 30)
expect(request.stBetMoney.iLongValue, 100)
steps.wait_for_idle()
expect(steps.chips_of_the_sandbox(), before - 3000)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- Three bells on the middle line.
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 9, 8 }, { 3, 4, 5, 6, 7 }) }
steps.spin()
wait(0.9)
shot "slots/fruit-spinning"
wait_for(steps.WINDOW .. "/Machine/Show/TapLayer", 10)
wait(0.8)
shot "slots/fruit-line"
steps.wait_for_idle()
expect(steps.chips_of_the_sandbox(), before - 6000 + 9000)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

-- The stop button ends the run at once.
steps.spin()
wait(0.4)
tap(steps.WINDOW .. "/Bottom/Controls/Spin/SpinButton")
steps.wait_for_idle(15)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))

tap(steps.WINDOW .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby")
