-- Shz's dice double-up in Chinese on a 20:9 screen: a plain win taken to the dice, won on small, continued
-- and won on big, continued and lost on seven, so that the history holds each of its three cards.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local DICE = W .. "/ComparePanel/"

language(40)
screen(1600, 720)
sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)

sandbox.slots { room = "OLSLOTO_SHZ", grid = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 }) }
steps.spin()
wait_until(function() return steps.machine():ChoiceShown() end, "the choice", 25)
wait(0.4)
tap(W .. "/NormalSlotPanel/ChoicePanel/bibei")
wait_for(DICE .. "Dealer")
local dice = find(W .. "/ComparePanel"):GetComponent "ShzComparePanel"
for round, throw in ipairs { { area = "small", dice = { 1, 2 } }, { area = "big", dice = { 5, 6 } },
                             { area = "small", dice = { 3, 4 } } } do
  if round > 1 then tap(DICE .. "continue") end
  sandbox.shz { dice = throw.dice }
  tap(DICE .. throw.area)
  wait_until(function() return dice.betTime == round end, "throw " .. round, 10)
end
wait_for_text(DICE .. "Rounds", "3/7")
wait(1.6)
shot "shz/zh-dice-lost-20x9"
wait_for_gone(DICE .. "Dealer", 5)
steps.wait_for_idle(25)
wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
