-- Leaving. Another player who leaves during a game shows as a give-up and keeps the seat to the end, and one
-- who leaves between games frees the seat; the return button asks first during the own game; after a game
-- that the player does not play on, the table sends the quit itself at 9.1 s and the lobby comes back, where it is
-- told.
local steps = require "games.cards.gold_flower.steps"

steps.sit_down { moves = { [1] = { "follow" }, [2] = { "follow" } } }
steps.follow(1000)
sandbox.gold_flower_leave { seat = 2 }
wait_for("PlayerPanel/Player1/ScoreAndPoker/Lab/GiveUp", 5)
expect(shown "PlayerPanel/Player1", true)
-- The upper seat's mark stands clear of the figures in the middle.
for _, figure in ipairs { "CenterPanel/AllBetNum", "CenterPanel/RoundNum/Plate", "CenterPanel/BottomBet/Plate" } do
  expect_apart("GoldFlowerWindow", "Player1/ScoreAndPoker/Lab/GiveUp", figure)
end

tap "TopPanelLeft/ReturnBtn"
wait_for("ExitTipPanel", 5)
wait(0.4)
shot "gold_flower/leave-asks"
tap "ExitTipPanel/Close"
wait_for_gone("ExitTipPanel", 5)
expect(#sent(steps.EXIT), 0)

steps.wait_for_turn()
tap "BottomPanel/GiveUpBtn"
expect(wait_for_sent(steps.GIVE_UP), { iSeatID = 0 })
steps.wait_for_game_over(20)
local over = now()
sandbox.gold_flower_leave { seat = 1 }
wait_for_gone("PlayerPanel/Player0", 5)
expect(wait_for_sent(steps.EXIT, 12), { iPlayerID = sandbox.account {}.id })
expect(now() - over > 4.5, true)
wait_for_scene("Lobby_Scene", 15)
expect(toasts_told("You have been taken back to the lobby.", 5), 1)
