-- The three-card table with a server that sends each of its own messages twice (the deal, whose turn it is,
-- the house's follows, the comparison, the game's end): the pot and the own stake grow once for each move,
-- and the game ends as the server counts it.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

push_twice "GoldFlower"
steps.sit_down { house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
steps.raise_look_raise_compare()
wait(1)
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
answer_normally()
