-- A slot server that answers every request twice: each spin takes its stake and pays once, the machine is
-- ready for the next, and the chips on screen stay the wallet's.
local steps = require "games.slots.steps"
local grid = steps.grid

sandbox.slots_house { quiet = true }
answer_twice "Slots"
steps.sit_down(steps.FRUIT)
local before = steps.chips_of_the_sandbox()
local counted = function() return in_client "return Hall.AccountUtil.PlayerChips" end

-- A losing spin, then three bells on the middle line.
sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 }) }
local spins = #sent(steps.SPIN)
steps.spin()
steps.wait_for_idle()
wait(0.5)
expect({ steps.chips_of_the_sandbox(), counted() }, { before - 3000, before - 3000 })
wait_for_text(steps.CHIPS, steps.shown_chips(before - 3000), 1)

sandbox.slots { room = "SLOTO_FRUIT", grid = grid({ 1, 3, 4, 5, 6 }, { 2, 2, 2, 9, 8 }, { 3, 4, 5, 6, 7 }) }
steps.spin()
steps.wait_for_idle()
wait(0.5)
expect({ steps.chips_of_the_sandbox(), counted() }, { before - 6000 + 9000, before - 6000 + 9000 })
wait_for_text(steps.CHIPS, steps.shown_chips(before - 6000 + 9000), 1)
expect(#sent(steps.SPIN), spins + 2)
steps.expect_way_on("every answer told twice")

answer_normally()
steps.spin()
steps.wait_for_idle()
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
expect(counted(), steps.chips_of_the_sandbox())
