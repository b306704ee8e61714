-- Dice answers that the double-up did not ask for change nothing, and dice it cannot show end the double-up
-- with the chips the server settled it with: the chips that the machine counts stay the chips it shows, and
-- the next spin is sent.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local DICE = W .. "/ComparePanel/"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)
local function counted() return in_client "return Hall.AccountUtil.PlayerChips" end
local function settled()
  steps.wait_for_idle(25)
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
end

-- An answer with no double-up open, that would leave nothing to bet.
local chips = steps.chips_of_the_sandbox()
push("Slots", "MSGID_SLOTO_COMPARE_RES", { diceResult = { 1, 2 }, stcurrentWin = 0, userChips = 0 })
frames(3)
expect(counted(), chips)
expect(text(steps.CHIPS), steps.shown_chips(chips))

-- A bet on the dice answered with dice that cannot be shown: the double-up ends, and the chips are the ones
-- the server settled the throw with.
sandbox.slots { room = "OLSLOTO_SHZ", grid = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 }) }
steps.spin()
wait_until(function() return steps.machine():ChoiceShown() end, "the choice", 20)
wait(0.4)
tap(W .. "/NormalSlotPanel/ChoicePanel/bibei")
wait_for(DICE .. "Dealer")
chips = counted()
expect(chips, steps.chips_of_the_sandbox())
sandbox.shz { dice = { 9 } }
tap(DICE .. "small")
wait_for_gone(DICE .. "Dealer", 5)
expect(steps.chips_of_the_sandbox() ~= chips, true)
expect(counted(), steps.chips_of_the_sandbox())
frames(30)
expect(text(steps.CHIPS), steps.shown_chips(steps.chips_of_the_sandbox()))

-- The next tap spins, and opens no shop.
local spins = #sent(steps.SPIN)
steps.spin()
expect(#sent(steps.SPIN), spins + 1)
settled()
expect(shown "Recharge/Close", false)
expect(counted(), steps.chips_of_the_sandbox())
