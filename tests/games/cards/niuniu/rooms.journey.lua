-- The two rooms: each has its ground and its chips, and the chip picked last in a room is picked again on
-- the way back into it. A leave that the player chose is not told as a removal.
local steps = require "games.cards.niuniu.steps"

steps.enter { room = 2 }
wait(0.5)
shot "cards/niuniu/advanced-room"
tap "Niuniu/Rail/Picker/Chip4"
expect(steps.bet(4, 3), { PokerBettingData = { { Index = 3, Chips = 500000 } } })
wait_for_text("Niuniu/Area3/Mine", "500.0")
steps.wait_for_next_round()
tap "Niuniu/Return"
expect(toasts_told("You have been taken back to the lobby.", 3), 0)
wait_for_lobby()

enter_game("BaiRenNiuNiu", 2)
steps.wait_for_betting()
tap "Niuniu/Area1/Tap"
expect(wait_for_sent(steps.BET), { PokerBettingData = { { Index = 1, Chips = 500000 } } })
tap "Niuniu/Rail/Picker/Chip5"
expect(field("Niuniu/Rail/Picker/Chip5", "Chips", "chipsPrice"), 2000000)
