-- Shz from the lobby: a plain win collected, then the dice double-up halved, won, continued and doubled,
-- won with a pair, continued and lost; the chips against the wallet after each spin and after the dice.
-- Then an all-same screen, a refused spin, and a cut connection at 4:3.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.use(steps.SHZ)
local DICE = W .. "/ComparePanel/"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.SHZ.room)
shot "shz/ready"

local judges = 0
local function judged(lines)
  wait_until(function() return steps.machine():Judged() > judges end, "the line judge", 20)
  judges = steps.machine():Judged()
  expect(steps.machine():LinesWon(), lines)
end
local function settled()
  steps.wait_for_idle(25)
  wait_for_text(steps.CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
end
local function choice()
  wait_until(function() return steps.machine():ChoiceShown() end, "the choice", 5)
  wait(0.4)
end

-- Three of symbol 2 on the middle line from the left: 90 times the bet per line, collected.
local PLAIN = grid({ 3, 4, 5, 6, 7 }, { 2, 2, 2, 8, 1 }, { 5, 6, 7, 8, 3 })
sandbox.slots { room = "OLSLOTO_SHZ", grid = PLAIN }
steps.spin()
judged(1)
wait(0.5)
shot "shz/line-win"
choice()
shot "shz/choice"
tap(W .. "/NormalSlotPanel/ChoicePanel/shoufen")
settled()
wait_for_text(W .. "/Bottom/Controls/Win/Value", "9.00", 5)

-- The same win to the dice: halved to 4.50 and won on small, doubled on the next round from 9.00 to 18.00
-- and won on a pair of fours, then lost on seven.
sandbox.slots { room = "OLSLOTO_SHZ", grid = PLAIN }
steps.spin()
judged(1)
choice()
tap(W .. "/NormalSlotPanel/ChoicePanel/bibei")
wait_for(DICE .. "Dealer")
local dice = find(W .. "/ComparePanel"):GetComponent "ShzComparePanel"
wait_for_text(DICE .. "userInfo/Stake", "9.00")
tap(DICE .. "half")
wait_for_text(DICE .. "userInfo/Stake", "4.50")
tap(DICE .. "double")
expect(dice.TotalScore, 4500)
shot "shz/dice-halved"
sandbox.shz { dice = { 1, 2 } }
tap(DICE .. "small")
wait_until(function() return dice.betTime == 1 end, "the first throw", 10)
wait_for_text(DICE .. "Rounds", "1/7")
wait_for_text(DICE .. "userInfo/Won", "9.00")
expect(find(DICE .. "small"):GetComponent("ShzAreaBtn"):ChipsShown(), 2)
wait(1.6)
shot "shz/dice-won"
tap(DICE .. "continue")
wait_for_text(DICE .. "userInfo/Stake", "9.00")
tap(DICE .. "double")
wait_for_text(DICE .. "userInfo/Stake", "18.00")
tap(DICE .. "half")
expect(dice.TotalScore, 18000)
sandbox.shz { dice = { 4, 4 } }
tap(DICE .. "big")
wait_until(function() return dice.betTime == 2 end, "the second throw", 10)
expect(find(DICE .. "big"):GetComponent("ShzAreaBtn"):ChipsShown(), 4)
wait_for_text(DICE .. "userInfo/Won", "36.00")
tap(DICE .. "continue")
sandbox.shz { dice = { 3, 4 } }
tap(DICE .. "small")
wait_until(function() return dice.betTime == 3 end, "the third throw", 10)
wait_for_text(DICE .. "Result/Amount", "-36.00")
expect(shown(DICE .. "equal/Light"), true)
wait(1.6)
shot "shz/dice-lost"
wait_for_gone(DICE .. "Dealer", 5)
settled()
