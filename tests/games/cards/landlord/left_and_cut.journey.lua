-- A deal left in play, and then something else moves the chips before the deal ends at the server. Where the
-- connection then drops, the lobby says at once that the deal plays on and names no amount, and once the deal
-- has ended it shows the chips the server holds, without a visit to another game; where the connection
-- stays, the lobby says what the server's settlement gave the seat, and shows the server's chips with it.
-- A sign-out closes that connection: signed in again as the same account before the deal ends, the lobby
-- says that the deal plays on, asks on for the figures until it has surely ended, and names no amount.
local steps = require "games.cards.landlord.steps"
local common = require "games.cards.common.steps"

local function leave_in_play(first)
  steps.sit_down { first = 0, deals = { steps.sure_deal() }, signed_in = not first }
  steps.wait_for_bid()
  tap "Return"
  tap "ExitPanel/Sure"
  wait_for_sent(steps.EXIT)
  wait_for_scene("Lobby_Scene", 20)
  wait_for_lobby()
end

-- The deal's end at the server, once the chips move from where `change` left them.
local function deal_ended()
  local after_change
  return function()
    local chips = steps.chips_of_the_sandbox()
    after_change = after_change or chips
    return chips ~= after_change
  end
end

for n, change in ipairs { common.LATER_CHANGES[1], common.LATER_CHANGES[2] } do
  local case = "a deal left, its connection cut, then " .. change.name
  leave_in_play(n == 1)
  cut "FightLandlord"
  wait_for_text_containing("OperaAlert", "The deal you left plays on without you", 5)
  common.expect_no_amount_after(case, change, deal_ended())
end

-- Heard to its end: the words name what the settlement gave, beside the server's chips.
leave_in_play()
sandbox.account { chips = steps.chips_of_the_sandbox() + 50000 }
local before = steps.chips_of_the_sandbox()
wait_for_text_containing("OperaAlert", "The deal you left", 150)
local brought = steps.chips_of_the_sandbox() - before
local words = brought > 0 and "won" or "lost"
expect(text "OperaAlert", ("The deal you left %s %s; it %s your chips."):format(
  words, common.shown_chips(math.abs(brought)), brought > 0 and "is in" or "has left"))
wait_for_text("MainPage/Chips/Value", common.shown_chips(steps.chips_of_the_sandbox()), 2)

-- Left in play with the connection kept, then a sign-out and a sign-in as the same account before the end.
local change = common.LATER_CHANGES[5]
leave_in_play()
common.expect_no_amount_after("a deal left, then " .. change.name, change, deal_ended())
expect(#logged "the round left in play: The deal you left plays on without you" > 0, true,
       "the lobby says that the deal plays on")
