-- Five Dragons' double-up collected after a won colour and a won suit: the lucky win pop-up rolls to what was
-- collected and stands at it until it closes, and the chips shown are the server's.
local steps = require "games.slots.steps"
local grid = steps.grid
local W = steps.LION_WINDOW
local WIN = grid({ 2, 3, 4, 5, 6 }, { 1, 1, 1, 7, 8 }, { 9, 10, 11, 2, 3 })
local GUESS = W .. "/GuessPanel/Panel"
local POPUP = "LuckyWin/Card"

sandbox.slots_house { quiet = true }
steps.sit_down(steps.DRAGON)
sandbox.slots { room = "OLSLOTO_WLZB", grid = WIN }
steps.spin()
wait_for(W .. "/GuessAt/Guess", 20)
tap(W .. "/GuessAt/Guess")
wait_for(GUESS .. "/Close", 3)
local before = steps.chips_of_the_sandbox()
for _, button in ipairs { "Colours/btn_Red", "Suits/btn_Heitao" } do
  sandbox.slots_guess { won = true }
  local guesses = #sent "MSGID_SLOTO_GUESS"
  tap(GUESS .. "/" .. button)
  wait_until(function() return #sent "MSGID_SLOTO_GUESS" > guesses end, "the guess", 3)
  wait(1.5)
end
-- The stake reads in the compact form of the next wins beside it; the pop-up with two decimals.
local collected = ("%.2f"):format(assert(tonumber(text(GUESS .. "/Stake/Amount"))))
expect(steps.chips_of_the_sandbox() > before, true)
tap(GUESS .. "/Close")
wait_for(POPUP, 3)

-- The amount rolls up to what was collected, never past it, and stands there until the pop-up closes; the
-- countdown beside it runs from the pop-up's opening, while the amount may still roll.
local last, shot_taken = nil, false
while shown(POPUP) do
  local amount = text(POPUP .. "/Plate/Amount")
  if amount ~= "" then
    assert(tonumber(amount) <= tonumber(collected) + 0.001, ("the pop-up reads %s, more than the %s collected"):format(
      amount, collected))
    last = amount
    if amount == collected and not shot_taken then
      shot_taken = true
      shot "slots/dragon-collected"
    end
  end
  wait(0.1)
end
expect(last, collected, "the amount that the pop-up stood at as it closed")
steps.wait_for_idle(20)
wait_for_text(steps.LION_CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
