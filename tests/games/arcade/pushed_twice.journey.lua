-- The arcade machines with a server that sends each of its own messages twice: a round of the gem drop, a
-- race with a stake, and a spin of the fruit machine with a guess each end on the server's chips, the stake
-- once on the board while it lies and gone from it once the race is run; each can then be played and left.
local lhdb = require "games.arcade.lhdb.steps"
local horse = require "games.arcade.horse_racing.steps"
local fruit = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"

-- The gem drop: the cascade pays 24 on three lines of 5.
lhdb.enter(20000)
push_twice "Lhdb"
lhdb.cascade_round()
arcade.expect_way_on("Treasure Cave, every message told twice", "lhdb")
answer_normally()
tap "LhdbWindow/Return"
tap "ExitPanel/Sure"
wait_for_scene "Lobby_Scene"

-- The race: the stake shows once, the result pays once, and the next round's board starts empty.
horse.enter_race()
horse.wait_for_betting()
push_twice "HorseRacing"
horse.stake_100()
horse.wait_for_finish()
horse.wait_for_betting()
horse.expect_chips_of_the_sandbox()
expect(text "CurBetText", "0")
arcade.expect_way_on("Horse Racing, every message told twice", "horse")
answer_normally()
tap "ExitButton"
wait_for_scene "Lobby_Scene"

-- The fruit machine: the small BAR pays 25, the guess doubles it.
enter_game "Sgju"
wait_for("SgjUWindow/Machine", 30)
fruit.expect_chips_of_the_sandbox()
push_twice "Sgju"
fruit.win_and_guess()
arcade.expect_way_on("the fruit machine, every message told twice", "fruit")
answer_normally()
