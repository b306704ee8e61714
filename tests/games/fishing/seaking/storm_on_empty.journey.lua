-- A fire storm's shots are free: a player without a chip fires them all the same, and only after the storm
-- does the press wait, without a word, for chips.
local steps = require "games.fishing.seaking.steps"

sign_in_as_guest()
sandbox.seaking { calm = true, luck = 0 }
sandbox.account { chips = 0 }
enter_game "SeaKing"
wait_for "SeaKingWindow/Seat0/SeaKingCannon"
wait(0.3)
wait_for "Seat0/NoMoney"
sandbox.seaking_event { name = "firestorm" }
wait_for "Seat0/StormTimer/Tens"
tap_at(700, 500)
wait_for_sent(steps.FIRE)
wait_until(function() return not field("Seat0", "SeaKingPlayer", "iFireStrom") end, "the storm's end", 31)
local fired = #sent(steps.FIRE)
press_at(700, 500)
wait(1)
release()
expect(#sent(steps.FIRE), fired)
expect(shown "=Not enough chips. Please top up.", false)
