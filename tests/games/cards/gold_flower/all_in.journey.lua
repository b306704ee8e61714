-- All in between the last two: the own player goes all in with what the poorer of the two holds, the house
-- player answers, and the hands decide.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { house = 1, chips = 80000, deals = { { hand "K0 K1 K2", hand "Q0 Q1 Q2" } },
                 moves = { [1] = { "follow", "follow", "allin" } } }
steps.follow(1000)
steps.follow(1000)
steps.wait_for_turn()
wait_for("BottomPanel/AllBetBtn", 5)
tap "BottomPanel/AllBetBtn"
local sent = wait_for_sent(steps.ADD)
expect(sent, { lScore = 77000, wAddTag = 3 })
wait_for("ComparePanel/Vs", 10)
steps.wait_for_game_over(20)
expect(steps.chips_of_the_sandbox(), 160000)
steps.expect_chips_on_screen()
