-- One catch, one figure: the amount that rises over a big catch reads as its big tip at the seat does.
local steps = require "games.fishing.jinchan.steps"

sign_in_as_guest()
sandbox.jinchan { calm = true, luck = 0 }
enter_game "JinChan"
wait_for "JinChanWindow/Seat0/JinChanCannon"
wait(0.5)
local _, gid = steps.place(steps.GROUPER, 640, 400)
sandbox.jinchan_catch { gids = { gid }, chips = 39800 }
wait_for "JinChanWindow/Catches/Amount"
local rising = text "JinChanWindow/Catches/Amount"
wait_for "JinChanWindow/Seat0/BigTips/*/Prize"
expect(text "JinChanWindow/Seat0/BigTips/*/Prize", "39.80")
expect(rising, "39.80")
