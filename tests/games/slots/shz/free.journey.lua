-- Shz's free rolls from the lobby: three dragons award six rolls; the dragons attack and the award of six
-- plays; the rounds are numbered 1 to 6, a won round shows its win before the next round's number, and the
-- series ends with its total. A cut connection in the middle of the series brings the player back into it,
-- and the rolls go on by themselves. The chips against the wallet after the rolls.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local N = W .. "/NormalSlotPanel/"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)
local machine = steps.machine()

local AWARD = grid({ 10, 2, 3, 4, 10 }, { 6, 7, 8, 4, 1 }, { 2, 3, 10, 5, 6 })
local NOTHING = grid({ 1, 2, 3, 4, 5 }, { 6, 7, 8, 9, 1 }, { 2, 3, 4, 5, 6 })
local WON = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 })
sandbox.slots { room = "OLSLOTO_SHZ", grid = AWARD, free = 6 }
for _, roll in ipairs { NOTHING, NOTHING, WON, NOTHING, NOTHING, WON } do
  sandbox.slots { room = "OLSLOTO_SHZ", grid = roll }
end
local spins = #sent(steps.SPIN)
steps.spin()
wait_for(N .. "FreeRollPanel/bibie_6", 15)
expect(machine:ChoiceShown(), false)
wait(2.5)
shot "shz/free-award"
wait_until(function() return machine:RoundTip() == "1" end, "round 1", 15)
wait_until(function() return #sent(steps.SPIN) == spins + 2 end, "the first roll", 5)

local function round_tip(n) wait_until(function() return machine:RoundTip() == tostring(n) end, "round " .. n, 25) end
round_tip(2)
expect(steps.chips_of_the_sandbox(), tonumber(find(steps.CHIPS):GetComponent("UINumberChange"):GetTargetValue()))
round_tip(3)
-- A cut as round 3 is announced: the room is entered again and the series goes on by itself.
local entered = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 30)
-- Round 3 wins: its tip comes first, then round 4's number.
wait_for(N .. "FreeRoundSingleEnd", 25)
wait_for_text(N .. "FreeRoundSingleEnd/Rounds", "3")
wait_for_text(N .. "FreeRoundSingleEnd/Number", "9.00")
shot "shz/free-round-won"
round_tip(4)
round_tip(5)
round_tip(6)
wait_for(N .. "FreeRoundSingleEnd", 25)
wait_for_text(N .. "FreeRoundSingleEnd/Rounds", "6")
wait_for(N .. "FreeRoundAllEnd", 10)
wait_for_text(N .. "FreeRoundAllEnd/dijiju/valueTxt/valueTxt", "18.00")
wait(0.6)
shot "shz/free-total"
wait_for_gone(N .. "FreeRoundAllEnd", 5)
steps.wait_for_idle(10)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
expect(#sent(steps.SPIN), spins + 7)

-- A series of a number of rolls without an award of its own has the default one, with its number; a series
-- that won nothing ends without a total.
sandbox.slots { room = "OLSLOTO_SHZ", grid = AWARD, free = 1 }
sandbox.slots { room = "OLSLOTO_SHZ", grid = NOTHING }
spins = #sent(steps.SPIN)
steps.spin()
wait_for(N .. "FreeRollPanel/bibie_any", 15)
wait_for_text(N .. "FreeRollPanel/bibie_any/Anim/Banner/Count", "1")
wait(2.5)
shot "shz/free-award-any"
wait_until(function() return machine:RoundTip() == "1" end, "round 1", 15)
wait_until(function() return #sent(steps.SPIN) == spins + 2 end, "the one roll", 5)
steps.wait_for_idle(15)
expect(shown(N .. "FreeRoundAllEnd"), false)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
