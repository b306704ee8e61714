-- A game won by the others giving up: the own player is the banker and follows, both house players give
-- up, and the pot comes to the own seat; then "play on" into the next game.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { deals = { { hand "A0 K0 Q1", hand "21 72 93", hand "30 51 82" } },
                 moves = { [1] = { "giveup" }, [2] = { "giveup" } } }
local before = steps.chips_of_the_sandbox()
wait_for("WaitPanel/WaitOthers", 10)
shot "gold_flower/wait"
steps.wait_for_turn(20)
shot "gold_flower/turn"
-- The bar's buttons gleam at their corners, clear of their words.
sparks_cover_no_words("BottomPanel", "BottomPanel", 3)
steps.follow(1000)
-- The seat's result is the server's text as it stands, with no sign put before a win.
wait_for("PlayerPanel/Player4/Result/WinScore", 30)
expect(text "PlayerPanel/Player4/Result/WinScore", "2")
steps.wait_for_game_over(30)
wait(0.5)
shot "gold_flower/game-over"
expect(steps.chips_of_the_sandbox(), before + 2000)
steps.expect_chips_on_screen()
tap "EndPanel/RestartBtn"
wait_for_sent(steps.JOIN)
steps.wait_for_turn(40)
