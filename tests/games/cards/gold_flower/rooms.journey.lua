-- A restart refused for too few chips: in room 620003 the player needs 600 chips to play on; after a lost
-- game with 605 he has fewer, the toast says so in his language and the table leaves for the lobby a second
-- later, where it is told again.
local steps = require "games.cards.gold_flower.steps"
local hand = steps.hand

steps.sit_down { chips = 605000, level = 5, room = 620003, house = 1, deals = { { hand "20 51 92", hand "A0 A1 A2" } },
                 moves = { [1] = { "follow" } } }
steps.follow(10000)
steps.wait_for_turn()
tap "BottomPanel/GiveUpBtn"
steps.wait_for_game_over(20)
expect(steps.chips_of_the_sandbox(), 585000)
steps.expect_chips_on_screen()
tap "EndPanel/RestartBtn"
wait_for_text("OperaAlert/Label", "Not enough chips. Please top up.", 3)
wait_for_scene("Lobby_Scene", 10)
expect(#sent(steps.JOIN), 1)
expect(toasts_told("Not enough chips. Please top up.", 5), 1)
