-- The three-card table takes each answer to its own actions once: with every answer sent twice, a raise, a
-- look, a second raise and a comparison grow the pot and the own stake once each, and the game ends as the
-- server counts it.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
answer_twice "GoldFlower"
steps.raise_look_raise_compare()
answer_normally()
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
