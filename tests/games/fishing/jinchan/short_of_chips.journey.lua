-- A player one chip short of a shot's price: the cannon shows no sign of it, so each press on the sea is
-- answered by the toast, and nothing is fired; a press on a button says nothing.
local steps = require "games.fishing.jinchan.steps"
local TOO_POOR = "=Not enough chips. Please top up."

sign_in_as_guest()
sandbox.jinchan { calm = true, luck = 0 }
sandbox.account { chips = 99 }
enter_game "JinChan"
wait_for "JinChanWindow/Seat0/JinChanCannon"
wait(0.5)
expect(text "Seat0/Price/Value", "0.1")
expect(shown "Seat0/NoMoney", false)

for n = 1, 2 do
  tap_at(667, 420)
  wait_for(TOO_POOR, 1)
  -- The second lies on nothing that the player reads or taps.
  if n == 2 then toast_covers_nothing(TOO_POOR:sub(2)) end
  if n == 1 then shot "jinchan/short-of-chips" end
  wait_for_gone(TOO_POOR, 6)
end
tap "Seat0/Stronger"
wait(1)
expect(shown(TOO_POOR), false)
expect(#sent(steps.FIRE), 0)
