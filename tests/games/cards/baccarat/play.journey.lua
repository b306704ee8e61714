-- A round from the lobby's tile: a bet on the player, whose natural nine beats the banker's five, the payout
-- and the chips that the sandbox holds.
local steps = require "games.cards.baccarat.steps"
local card = steps.card

steps.sit_down { cards = { card(4), card(2, 2), card(5, 1), card(3, 3) } }
steps.wait_for_bets()
shot "baccarat/betting"
local before = steps.chips_of_the_sandbox()
steps.bet(steps.PLAYER, 2)
expect(wait_for_sent(steps.BET), { iOper = 1, astChips = { { iChipsType = 2, stChips = { iLongValue = 10000 } } } })
wait_for_text("Baccarat/Figures2/Own", "10.0")
expect(steps.chips_of_the_sandbox(), before - 10000)
steps.wait_for_close()
-- The player follows the player's side: its two cards come to the middle.
wait_until(function() return steps.table_says "curGameStateType" == 1 end, "the squeeze", 20)
wait(1.5)
shot "baccarat/squeeze"
steps.wait_for_result "baccarat/result"
expect(field("Baccarat/PlayerPoints", "Sprite", "spriteName"), "text_player_9")
expect(field("Baccarat/BankerPoints", "Sprite", "spriteName"), "text_banker_5")
expect(steps.chips_of_the_sandbox(), before + 10000)
steps.expect_chips_on_screen()
-- The round's own stakes show until the next round: then the way back is open.
steps.wait_for_ready()
tap "Baccarat/Return"
wait_for_scene "Lobby_Scene"
