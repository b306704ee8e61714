-- The arcade machines with a server that answers each request twice: rounds of the gem drop, stakes on the
-- race, and spins of the fruit machine with a guess and automatic play. Each request is answered once,
-- and every table ends with the server's chips, stakes and switches, where it can be played and left.
local lhdb = require "games.arcade.lhdb.steps"
local horse = require "games.arcade.horse_racing.steps"
local fruit = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"

-- The gem drop: the cascade pays 24 on three lines of 5, once.
lhdb.enter(20000)
answer_twice "Lhdb"
lhdb.cascade_round()
-- A round without a match: only the stake goes, once, and the machine is ready for the next.
lhdb.play(lhdb.still(4))
lhdb.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips, 19994 * 1000)
expect(lhdb.usable "BottomView/Start", true)
expect(lhdb.usable "BottomView/Auto", true)
arcade.expect_way_on("Treasure Cave, every answer told twice", "lhdb")
answer_normally()
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"

-- The race: two stakes of 50 on one pair are 100.
horse.enter_race()
horse.wait_for_betting()
answer_twice "HorseRacing"
horse.stake_100()
-- The race pays once; the board shows it as the next round opens.
horse.wait_for_finish()
horse.wait_for_betting()
horse.expect_chips_of_the_sandbox()
arcade.expect_way_on("Horse Racing, every answer told twice", "horse")
answer_normally()
tap "ExitButton"
wait_for_scene "Lobby_Scene"

-- The fruit machine: the small BAR pays 25, the guess doubles it, once each.
enter_game "Sgju"
wait_for("SgjUWindow/Machine", 30)
fruit.expect_chips_of_the_sandbox()
answer_twice "Sgju"
fruit.win_and_guess()
-- Automatic play counts each spin once, and stopped by hand it ends with the spin under way.
local START = "MSGID_FRUIT_GAME_START"
local spins = #sent(START)
sandbox.sgju { lamps = { 9 } }
sandbox.sgju { lamps = { 9 } }
hold("SgjUWindow/Start", 1)
wait(0.6)
tap "AutoPanel/Auto100"
wait_until(function() return #sent(START) == spins + 2 end, "the second automatic spin", 30)
wait_until(function() return text "SgjUWindow/Stop/Value" == "98" end, "the second spin's count", 2)
frames(10)
expect(text "SgjUWindow/Stop/Value", "98")
tap "SgjUWindow/Stop"
fruit.wait_for_stop()
fruit.wait_for_betting()
wait(3)
expect(#sent(START), spins + 2)
fruit.expect_chips_of_the_sandbox()
arcade.expect_way_on("the fruit machine, every answer told twice", "fruit")
answer_normally()
