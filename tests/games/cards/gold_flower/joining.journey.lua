-- Joining: alone at the table (waiting, with no countdown), then with company on the way (the countdown and
-- the notice that the game is about to start); and joining while a game runs without the player, who
-- watches it to its end and plays in the next one.
local steps = require "games.cards.gold_flower.steps"

steps.sit_down { house = 0 }
wait_for("WaitPanel/WaitOthers", 10)
wait(2)
expect(shown "CenterPanel/PublicCountDown", false)
expect(shown "PlayerPanel/Player0", false)
sandbox.gold_flower { house = 2, wait = 6 }
wait_for("CenterPanel/PublicCountDown", 10)
wait_for("WaitPanel/will_start_game", 10)
steps.wait_for_turn(20)

-- The player leaves the running game; the house plays on, and the player comes back to watch.
sandbox.gold_flower_moves { seat = 1, moves = { "follow", "follow", "follow", "follow", "giveup" } }
sandbox.gold_flower_moves { seat = 2, moves = { "follow", "follow", "follow", "follow", "follow" } }
tap "BottomPanel/GiveUpBtn"
wait_for_sent(steps.GIVE_UP)
tap "TopPanelLeft/ReturnBtn"
wait_for("ExitTipPanel", 5)
tap "ExitTipPanel/SureBtn"
wait_for_scene("Lobby_Scene", 15)
enter_game "GoldFlower"
wait_for("PlayerPanel/Player4/Plate/NickName", 20)
wait_for("PlayerPanel/Player1", 5)
expect(shown "PlayerPanel/Player4/ScoreAndPoker", false)
expect(shown "WaitPanel/WaitOthers", false)
steps.wait_for_game_over(60)
tap "EndPanel/RestartBtn"
wait_until(function() return shown "PlayerPanel/Player4/ScoreAndPoker" end, "the next game's cards", 40)
