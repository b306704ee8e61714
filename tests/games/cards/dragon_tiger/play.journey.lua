-- Rounds from the lobby: bets on each area, a tie that pays eight to one and gives the dragon's and the
-- tiger's stakes back, another player's repeat flown once, a refusal of the server for chips the player no
-- longer has, a dragon win, and the way back. The chips that the table shows are the wallet's after every
-- round.
local steps = require "games.cards.dragon_tiger.steps"
local banker = require "games.cards.banker.steps"
local card = steps.card

-- Two aces: a tie.
local before = steps.enter { dragon = card(1), tiger = card(1, 1) }
shot "cards/dragon_tiger/betting"
-- The table shows its rules, and they close from the panel's corner as every table's do.
tap "DragonTigerWindow/Help/RulesButton"
wait_for_text_containing("DragonTigerWindow/Help/RulesPanel/Article/Label", "each get one card")
wait(0.5)
shot "cards/dragon_tiger/rules"
tap "DragonTigerWindow/Help/RulesPanel/Close"
wait_for_gone "DragonTigerWindow/Help/RulesPanel"
expect(steps.bet(2, 0), { PokerBettingData = { { Index = 0, Chips = 10000 } } })
steps.bet(3, 1)
steps.bet(2, 2)
wait_for_text("DragonTigerWindow/Area1/Mine", "50.0")
-- With a bet down, the way back says why it stays shut.
tap "DragonTigerWindow/Return"
wait_for_text_containing("OperaAlert", "cannot leave")
expect(scene(), "Game_DragonTiger")

-- Another player repeats 110 on the tiger: each of its two chips flies once.
sandbox.dragontiger { house = false }
wait(4)
local chips = count "DragonTigerWindow/Chips/FlyChips"
push("DragonTiger", steps.BET, { iRet = 10000, iContiueBet = true,
                                 PokerBettingData = { { Index = 2, Chips = 110000, iPlayerId = sandbox.house_players()[5].id } } })
wait(1)
expect(count "DragonTigerWindow/Chips/FlyChips" - chips, 2)
banker.expect_chips_clear("DragonTigerWindow/Chips", { "DragonTigerWindow/Area*/Total", "DragonTigerWindow/Area*/Mine" })
shot "cards/dragon_tiger/bets"

-- The balance tells nothing before the tiger's card does.
banker.expect_balance_waits_for("DragonTigerWindow", "DragonTigerWindow", { "DragonTigerWindow/Hand2/Card1" })
steps.wait_for_settled()
shot "cards/dragon_tiger/tie"
-- The tie wins 80; the dragon's 50 and the tiger's 10 come back.
expect(sandbox.account {}.chips, before + 80000)
steps.expect_wallet()

-- With fewer chips than the table last heard of, the server refuses a bet and says why; then the dragon's
-- king beats the tiger's queen.
steps.wait_for_betting()
sandbox.dragontiger { dragon = card(13), tiger = card(12, 2) }
sandbox.account { chips = 5000 }
steps.bet(3, 2)
wait_for_text_containing("OperaAlert", "Not enough chips. Please top up.")
wait_until(function() return not shown "DragonTigerWindow/Area2/Mine" end, "the refused chip back", 5)
steps.bet(1, 1)
steps.wait_for_settled()
-- The amount won rises over a veil, which dims the table and takes its taps.
banker.expect_veiled_gain("DragonTigerWindow/Area1/Tap", "cards/dragon_tiger/dragon", "DragonTigerWindow")
expect(sandbox.account {}.chips, 5000 + 1000)
steps.expect_wallet()

-- The next round's cards never pass under the see-through phase badge.
banker.expect_deal_clear_of_badge("DragonTigerWindow")
steps.wait_for_betting()
banker.expect_chat_clear("DragonTiger", "DragonTigerWindow",
                         { "Phase", "Tip", "Hand1/Card1", "Hand2/Card1", "Versus", "Area0/Tap", "Standing/NoSeat" })
tap "DragonTigerWindow/Return"
wait_for_scene "Lobby_Scene"
-- Each round's result asked for the prize pool, which this table's server has none of: it takes the request
-- without a word.
expect(#sent "MSGID_NIUNIU_POOL_INFO" > 0, true, "the pool asked for")
expect(logged("does not answer", "warning"), {})
