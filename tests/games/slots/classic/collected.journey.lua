-- Five Dragons' double-up collected after a won colour and a won suit: the lucky win pop-up rolls to what was
-- collected, and while it counts down to its close it shows that amount; it closes as the count runs out, and the
-- chips shown are the server's.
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

-- Every moment that the pop-up names the seconds to its close, it names what was collected.
local counted, closing, from = {}, nil, nil
while shown(POPUP) do
  local left = text(POPUP .. "/Countdown")
  if left ~= "" then
    expect(text(POPUP .. "/Plate/Amount"), collected, ("the amount beside %q"):format(left))
    if not counted[left] then
      counted[#counted + 1], counted[left] = left, true
      if #counted == 1 then
        from = now()
        shot "slots/dragon-collected"
      end
    end
    closing = left
  end
  wait(0.1)
end
-- It closes as its count would read nothing left.
expect(counted[1], "Closes in 2 s")
expect(closing, "Closes in 1 s")
local counting = now() - from
expect(counting > 1.6 and counting < 2.6, true, ("it closed %.1f s after it counted 2 s"):format(counting))
steps.wait_for_idle(20)
wait_for_text(steps.LION_CHIPS, steps.shown_chips(steps.chips_of_the_sandbox()))
