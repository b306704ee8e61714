-- Back at the table within the betting that the player left it in: the room's rule of stakes against the chips
-- held counts the chips that the player came back with, so that a stake is taken, shows on its area and is paid
-- with the round.
local steps = require "games.cards.niuniu.steps"

-- Area 1 holds a bull-bull against the banker's nothing.
steps.enter { hands = { steps.NO_BULL, steps.BULL_BULL, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL } }
tap "Niuniu/Return"
wait_for_scene "Lobby_Scene"
enter_game "BaiRenNiuNiu"
local before = sandbox.account {}.chips
wait_for_text("Niuniu/MyChips/Count", steps.chips(before), 20)
steps.wait_for_betting(5)
expect(sandbox.niuniu {}.betting, true)
steps.bet(2, 1)
wait_for_text("Niuniu/Area1/Mine", "10.0", 5)
expect(sandbox.account {}.chips, before - 10000)
steps.wait_for_balance()
expect(sandbox.account {}.chips, before + 30000)
steps.expect_wallet()
