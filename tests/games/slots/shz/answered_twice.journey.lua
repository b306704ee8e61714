-- Shz at servers that answer every request twice, with the connection cut in a free series and again while
-- a throw of the dice waits for its answer: the room is entered again once each time, and what waited is
-- asked once more, so no roll is sent twice and no throw's answer is counted twice; the chips that the
-- machine counts and shows are the wallet's.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local N = W .. "/NormalSlotPanel/"
local DICE = W .. "/ComparePanel/"

sandbox.slots_house { quiet = true }
answer_twice()
steps.sit_down(steps.SHZ.room)
local machine = steps.machine()
local function counted() return in_client "return Hall.AccountUtil.PlayerChips" end
local function settled()
  steps.wait_for_idle(25)
  wait(1)
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()), 1)
  expect(counted(), steps.chips_of_the_sandbox())
end

-- Three free rolls, the connection cut as the second is announced.
local AWARD = grid({ 10, 2, 3, 4, 10 }, { 6, 7, 8, 4, 1 }, { 2, 3, 10, 5, 6 })
local NOTHING = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })
local WON = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 })
sandbox.slots { room = "OLSLOTO_SHZ", grid = AWARD, free = 3 }
for _, roll in ipairs { NOTHING, WON, NOTHING } do sandbox.slots { room = "OLSLOTO_SHZ", grid = roll } end
local spins = #sent(steps.SPIN)
steps.spin()
wait_until(function() return machine:RoundTip() == "2" end, "round 2", 40)
local entered = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
wait_for(N .. "FreeRoundAllEnd", 60)
wait_for_gone(N .. "FreeRoundAllEnd", 5)
settled()
expect({ #sent(steps.SPIN) - spins, #sent(steps.ENTER) - entered }, { 4, 1 })

-- A throw whose answer is lost with the connection is asked once more, and its answer counts once.
sandbox.slots { room = "OLSLOTO_SHZ", grid = WON }
steps.spin()
wait_until(function() return machine:ChoiceShown() end, "the choice", 20)
wait(0.4)
tap(N .. "ChoicePanel/bibei")
wait_for(DICE .. "Dealer")
local dice = find(W .. "/ComparePanel"):GetComponent "ShzComparePanel"
sandbox.shz { dice = { 6, 6 }, lose_dice = true }
tap(DICE .. "big")
wait(1)
expect(dice:Waiting(), true)
local throws = #sent "MSGID_SLOTO_COMPARE_REQ"
entered = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
wait_until(function() return dice.betTime == 1 end, "the throw's answer", 15)
wait(1)
expect({ #sent "MSGID_SLOTO_COMPARE_REQ" - throws, #sent(steps.ENTER) - entered }, { 1, 1 })
tap(DICE .. "end")
wait_for_gone(DICE .. "Dealer", 5)
settled()
