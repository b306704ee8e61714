-- Own-bet answers that no bet waits for: one pushed with no bet made, a bet's answer again and one for an
-- area that no bet is on. None is a stake: the board shows the stakes and chips that the server holds.
local steps = require "games.arcade.horse_racing.steps"
local BET = "MSGID_HORSE_OWN_BET"

steps.enter(600)
steps.wait_for_betting()
steps.chip(50)

push("HorseRacing", BET, { iRet = 10000, areaId = 2, chips = 50000 })
frames(2)
expect(text(steps.area(2, "AllArea")), "0")
expect(text "AllScoreText", steps.grouped(600000))

-- One bet on 3, then its answer twice more and an answer for 4: the stake is one 50.
steps.stake(3)
wait_until(function() return text(steps.area(3, "AllArea")) == "50" end, "the stake", 5)
push("HorseRacing", BET, { iRet = 10000, areaId = 3, chips = 50000 })
push("HorseRacing", BET, { iRet = 10000, areaId = 3, chips = 50000 })
push("HorseRacing", BET, { iRet = 10000, areaId = 4, chips = 50000 })
frames(2)
expect(text(steps.area(3, "AllArea")), "50")
expect(text(steps.area(4, "AllArea")), "0")
expect(text "AllScoreText", steps.grouped(550000))

-- The next bet counts, once.
steps.stake(3)
wait_until(function() return text(steps.area(3, "AllArea")) == "100" end, "the second stake", 5)
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 500000)
