-- The three-card table takes each answer to its own actions once: with every answer sent twice, a raise, a
-- look, a second raise and a comparison grow the pot and the own stake once each, and the game ends as the
-- server counts it.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
answer_twice "GoldFlower"
steps.wait_for_turn(20)
steps.act "BottomPanel/ChipBtn/chip1Btn"
steps.wait_for_turn()
tap "BottomPanel/SeePokerBtn"
wait_for("PlayerPanel/Player4/ScoreAndPoker/Lab/PokerName", 5)
steps.act "BottomPanel/ChipBtn/chip2Btn"
wait(1)
-- The antes of 1, the own 2 and 10, the house's follows of 2 and then 10 once the own player has looked.
-- The antes of 1, the own 2 and 10 and the house's follow of 2 between them.
expect(text "CenterPanel/AllBetNum/Num", "16")
expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 13)
steps.wait_for_turn()
tap "BottomPanel/ComparePokerBtn"
wait_for("ComparePanel/TipBoard", 5)
wait(0.6)
tap "PlayerPanel/Player0/SendCompare"
wait_for("ComparePanel/Vs", 5)
wait(1)
-- The house's follow of 5 and the comparison's 10.
expect(text "CenterPanel/AllBetNum/Num", "31")
expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 23)
steps.wait_for_game_over(20)
answer_normally()
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
