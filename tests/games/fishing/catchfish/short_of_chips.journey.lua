-- A player one chip short of a shot's price is told so at every tap, and nothing is fired: the cannon shows
-- that it has no chips.
local steps = require "games.fishing.catchfish.steps"
local TOO_POOR = "=Not enough chips. Please top up."

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
sandbox.catchfish { calm = true, luck = 0 }
sandbox.account { chips = 99 }
enter_game "CatchFish"
wait_for "CatchFish/Seat0/CatchFishCannon"
wait(0.3)
expect(text "Seat0/Price/Value", "100")
expect(text "Seat0/Player/Chips", "99")
wait_for "Seat0/NoMoney"

for n = 1, 2 do
  tap_at(667, 420)
  wait_for(TOO_POOR, 1)
  -- The second lies on nothing that the player reads or taps.
  if n == 2 then toast_covers_nothing(TOO_POOR:sub(2)) end
  if n == 1 then shot "fishing/short-of-chips" end
  wait_for_gone(TOO_POOR, 6)
end
expect(#sent(steps.FIRE), 0)
