-- Rounds from the lobby: bets on the three kinds of area, a round the cowboy wins with a pair of aces in
-- hand, the settlement by the three rows of areas, and the wallet after the round.
local steps = require "games.cards.cowboy.steps"
local banker = require "games.cards.banker.steps"

local before = steps.enter { cards = steps.COWBOY_WINS }
shot "cards/cowboy/betting"
expect(steps.bet(2, 1), { PokerBettingData = { { Index = 1, Chips = 50000 } } })
steps.bet(1, 7)
steps.bet(1, 9)
wait_for_text("CowBoy/Area1/Mine", "50.0")
wait(2)
banker.expect_chips_clear("CowBoy/Chips", { "CowBoy/Area*/Name", "CowBoy/Area*/Pays", "CowBoy/Area*/Total", "CowBoy/Area*/Mine" })
shot "cards/cowboy/bets"
-- The balance tells nothing before the bull's cards do.
banker.expect_balance_waits_for("CowBoy", "CowBoyWindow", { "CowBoy/BullHand/Card#2" })
wait_for("CowBoy/BullBadge", 30)
wait(1.5)
shot "cards/cowboy/reveal"
-- The big win shows above the areas, which stay in view.
banker.expect_win_clear_of_areas("CowBoy", { "BigWin" }, { "Words", "Rays", "Glow" }, 2)
steps.wait_for_balance()
shot "cards/cowboy/settled"
-- 50 on the cowboy pays 50, 10 on the pair of aces pays 1,000, 10 on two pairs is lost.
expect(sandbox.account {}.chips, before + 50000 + 1000000 - 10000)
steps.expect_wallet()
steps.wait_for_betting()
banker.expect_chat_clear("CowBoy", "CowBoy", { "Phase", "Area10/Tap", "Area11/Tap", "Standing/NoSeat", "AutoRepeat" })
