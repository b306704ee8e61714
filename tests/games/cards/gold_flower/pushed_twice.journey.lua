-- The three-card table with a server that sends each of its own messages twice (the deal, whose turn it is,
-- the house's follows, the comparison, the game's end): the pot and the own stake grow once for each move,
-- and the game ends as the server counts it.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

push_twice "GoldFlower"
steps.sit_down { house = 1, deals = { { hand "A0 A1 K2", hand "20 51 92" } },
                 moves = { [1] = { "follow", "follow", "follow" } } }
local before = steps.chips_of_the_sandbox()
steps.wait_for_turn(20)
steps.act "BottomPanel/ChipBtn/chip1Btn"
steps.wait_for_turn()
tap "BottomPanel/SeePokerBtn"
wait_for("PlayerPanel/Player4/ScoreAndPoker/Lab/PokerName", 5)
steps.act "BottomPanel/ChipBtn/chip2Btn"
wait(1)
expect(text "CenterPanel/AllBetNum/Num", "16")
expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 13)
steps.wait_for_turn()
tap "BottomPanel/ComparePokerBtn"
wait_for("ComparePanel/TipBoard", 5)
wait(0.6)
tap "PlayerPanel/Player0/SendCompare"
wait_for("ComparePanel/Vs", 5)
wait(1)
expect(text "CenterPanel/AllBetNum/Num", "31")
expect(field("PlayerPanel/Player4", "GoldFlowerPlayer", "TotalBet"), 23)
steps.wait_for_game_over(20)
wait(1)
expect(steps.chips_of_the_sandbox(), before + 8000)
steps.expect_chips_on_screen()
answer_normally()
