-- A player one chip short of a shot's price holds the table in vain, without a word: the cannon shows that it
-- has no chips, and nothing is fired.
local steps = require "games.fishing.catchbird.steps"
local TOO_POOR = "=Not enough chips. Please top up."

sign_in_as_guest()
sandbox.catchbird { calm = true, luck = 0 }
sandbox.account { chips = 99 }
enter_game "CatchBird"
wait_for "CatchBirdWindow/Seat0/CatchBirdCannon"
wait(0.3)
expect(text "Seat0/Price/Value", "100")
expect(text "Seat0/Player/Chips", "99")
wait_for "Seat0/NoMoney"

press_at(667, 420)
for _ = 1, 6 do
  wait(0.25)
  expect(shown(TOO_POOR), false)
end
release()
expect(#sent(steps.FIRE), 0)
