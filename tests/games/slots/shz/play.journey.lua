-- Shz from the lobby: a plain win collected, then the dice double-up halved, won, continued and doubled,
-- won with a pair, continued and lost, and a throw whose answer a cut connection lost; the chips against
-- the wallet after each spin and after the dice. Then an all-same screen, the pays, a refused spin, a cut
-- connection at 4:3, the background and the way back.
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
-- The player's card stands clear of the history and of the small area's pointer and light.
for _, part in ipairs { "History/Row", "Arrow1/Face", "Tip1", "small" } do expect_apart(W .. "/ComparePanel", "userInfo/Back", part) end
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

-- A throw whose answer is lost with the connection: the bet waits, the room is entered again and the bet
-- asked again, and the answer the server gave it comes; once collected, the chips are the wallet's.
sandbox.slots { room = "OLSLOTO_SHZ", grid = PLAIN }
steps.spin()
judged(1)
choice()
tap(W .. "/NormalSlotPanel/ChoicePanel/bibei")
wait_for(DICE .. "Dealer")
sandbox.shz { dice = { 6, 6 }, lose_dice = true }
tap(DICE .. "big")
wait(1)
expect(dice:Waiting(), true)
local cutAt = #sent(steps.ENTER)
cut "Slots"
wait_until(function() return #sent(steps.ENTER) > cutAt end, "the room entered again", 30)
wait_until(function() return dice.betTime == 1 end, "the throw's answer", 15)
wait_for_text(DICE .. "userInfo/Won", "18.00")
expect(find(DICE .. "big"):GetComponent("ShzAreaBtn"):ChipsShown(), 4)
tap(DICE .. "end")
wait_for_gone(DICE .. "Dealer", 5)
settled()

-- A screen of heroes of every kind: the all-same panel with its award, no lines and no choice, and the
-- controls back 3.3 s later.
sandbox.slots { room = "OLSLOTO_SHZ", grid = grid({ 4, 5, 6, 4, 5 }, { 6, 4, 5, 6, 4 }, { 5, 6, 4, 5, 6 }) }
steps.spin()
wait_for(W .. "/NormalSlotPanel/QuanTong", 15)
expect(steps.machine():AllSameShown(), 11)
judges = steps.machine():Judged()
expect(find(W .. "/NormalSlotPanel/QuanTong"):GetComponent("ShzQuanTongPanel"):Playing(), "tiejian")
expect(steps.machine():LinesWon(), 0)
wait(1.4)
shot "shz/all-heroes"
wait_for_gone(W .. "/NormalSlotPanel/QuanTong", 5)
settled()
expect(steps.machine():ChoiceShown(), false)
wait_for_text(W .. "/Bottom/Controls/Win/Value", "9.00", 5)

-- The pays: two pages, turned by the arrows.
tap(W .. "/Bottom/Controls/PayTable")
wait_for(W .. "/PayTable/Holder", 5)
wait(0.8)
shot "shz/pays"
tap(W .. "/PayTable/Right")
wait(0.8)
shot "shz/pays-bonuses"
tap(W .. "/PayTable/Close")
wait_for_gone(W .. "/PayTable/Holder", 5)

-- A spin the server refuses: its text shows, the stake comes back on screen and the machine is ready again.
steps.refused_spin()
-- The way on after it spun once more.
judges = steps.machine():Judged()

-- A reply lost with the connection, at 4:3: the room is entered again, the spin asked for again with its
-- id, and its stored result plays out.
screen(1024, 768)
steps.lost_reply { room = "OLSLOTO_SHZ", grid = PLAIN }
judged(1)
choice()
shot "shz/after-cut-4x3"
tap(W .. "/NormalSlotPanel/ChoicePanel/shoufen")
settled()

-- Back from the background the room is entered again; then back to the lobby.
local entered = #sent(steps.ENTER)
background(5)
wait_until(function() return #sent(steps.ENTER) > entered end, "the room entered again", 10)
settled()
tap(W .. "/Top/Back")
wait_until(function() return scene() == "Lobby_Scene" end, "the lobby", 15)
