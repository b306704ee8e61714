-- A spin reply that the machine refuses, for a result of a shape that it cannot show, and one that comes when no
-- spin waits for it change nothing: the refused one answers nothing, the spin is asked for again and the
-- server's own result shows, the chips that the machine counts are the chips it shows, and the next tap spins.
local steps = require "games.slots.steps"
local W = steps.WINDOW

sandbox.slots_house { quiet = true }
steps.sit_down(steps.FRUIT)
local chips = steps.chips_of_the_sandbox()
local me = sandbox.account {}.id
local function counted() return in_client "return Hall.AccountUtil.PlayerChips" end
-- A balance that would leave nothing for the next bet.
local broke = { iResultId = 10000, iPlayerID = me, result = { 1, 2, 3 }, stplayerMoney = { iLongValue = 0 } }

reply_next("MSGID_SLOTO_SPIN_REQ", "MSGID_SLOTO_SPIN_RES", broke)
local asked = #sent(steps.SPIN)
local request = steps.spin()
steps.wait_for_idle(10)
expect(#sent(steps.SPIN), asked + 2)
expect(sent(steps.SPIN)[asked + 2].iSpinID, request.iSpinID)
chips = steps.chips_of_the_sandbox()
expect(counted(), chips)
wait_for_text(steps.CHIPS, steps.shown_chips(chips))

push("Slots", "MSGID_SLOTO_SPIN_RES", broke)
frames(2)
expect(counted(), chips)
expect(text(steps.CHIPS), steps.shown_chips(chips))

-- The next tap spins, and opens no shop.
local spins = #sent(steps.SPIN)
steps.spin()
expect(#sent(steps.SPIN), spins + 1)
steps.wait_for_idle(15)
expect(shown "Recharge/Close", false)
expect(counted(), steps.chips_of_the_sandbox())
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
