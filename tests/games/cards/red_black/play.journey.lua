-- Rounds from the lobby: bets on each area and the lucky area's own limit, a lucky win with a pair of kings
-- and one with a straight, another player's repeat flown five times over, a black win that the player did not
-- back (the record says black), the way out refused while a bet lies on the table, and the way back. The
-- chips that the table shows are the wallet's after every round.
local steps = require "games.cards.red_black.steps"
local banker = require "games.cards.banker.steps"
local BET = steps.BET

-- Black's pair of kings beats red's high card and lights the lucky lamp.
local before = steps.enter { black = steps.KINGS, red = steps.LOW }
shot "cards/red_black/betting"
tap "HHDZ/Help/RulesButton"
wait_for_text_containing("HHDZ/Help/RulesPanel/Article/Label", "each get three cards")
tap "HHDZ/Help/RulesPanel/Close"
wait_for_gone "HHDZ/Help/RulesPanel"
expect(steps.bet(2, 1), { PokerBettingData = { { Index = 1, Chips = 10000 } } })
expect(steps.bet(2, 2), { PokerBettingData = { { Index = 2, Chips = 10000 } } })
-- The lucky area takes at most 2,000 of a player: four chips of 500, and a fifth is refused unsent.
tap "HHDZ/Rail/Picker/Chip5"
for _ = 1, 4 do
  tap "HHDZ/Area0/Tap"
  wait(0.1)
end
wait_for_text("HHDZ/Area0/Mine", "2000")
local sent_bets = #sent(BET)
tap "HHDZ/Area0/Tap"
wait_for_text_containing("OperaAlert", "table limit")
expect(#sent(BET), sent_bets)
tap "HHDZ/Return"
wait_for_text_containing("OperaAlert", "cannot leave")

-- Another player repeats 110 on black: each of its two chips flies five times, and the total grows by 110.
sandbox.redblack { house = false }
wait(4)
local house = sandbox.house_players()[5]
local total = text "HHDZ/Area1/Total"
local chips = count "HHDZ/Chips/FlyChips"
push("BaiRenHHDZ", BET, { iRet = 10000, iContiueBet = true,
                          PokerBettingData = { { Index = 1, Chips = 110000, iPlayerId = house.id } } })
wait(3)
expect(count "HHDZ/Chips/FlyChips" - chips, 10)
expect(text "HHDZ/Area1/Total", ("%.1f"):format(tonumber(total) + 110))
banker.expect_chips_clear("HHDZ/Chips", { "HHDZ/Area*/Total", "HHDZ/Area*/Mine" })
shot "cards/red_black/bets"

steps.wait_for_settled()
-- The amount won rises over a veil, which dims the table and takes its taps.
banker.expect_veiled_gain("HHDZ/Area1/Tap", "cards/red_black/lucky-kings", "HHDZ")
-- Black wins 10 and the lucky area once its 2,000; red loses its 10.
expect(sandbox.account {}.chips, before + 2000000)
steps.expect_wallet()

-- Red's straight wins and pays the lucky area twice. Its cards never pass under the see-through phase badge.
banker.expect_deal_clear_of_badge("HHDZ")
steps.wait_for_betting()
sandbox.redblack { black = steps.HIGH, red = steps.STRAIGHT }
local round = sandbox.account {}.chips
steps.bet(4, 2)
steps.bet(5, 0)
wait_for_text("HHDZ/Area0/Mine", "500.0")
-- The balance tells nothing before red's cards do.
banker.expect_balance_waits_for("HHDZ", "HHDZWindow", { "HHDZ/Hand2/Card3" })
-- The win and the big win of the lucky area show above the areas, which stay in view.
wait_for("HHDZ/WinAnimation", 30)
wait(0.4)
shot "cards/red_black/you-win"
banker.expect_win_clear_of_areas("HHDZ", { "WinAnimation", "BigWin" }, { "Won", "Rays" }, 1.6)
wait(0.5)
shot "cards/red_black/lucky-straight"
expect(sandbox.account {}.chips, round + 100000 + 1000000)
steps.expect_wallet()

-- Black wins with the jack against red's nine while the player backs red alone: the record says black.
steps.wait_for_betting()
sandbox.redblack { black = steps.HIGH, red = steps.LOW }
round = sandbox.account {}.chips
steps.bet(2, 2)
steps.wait_for_settled()
expect(sandbox.account {}.chips, round - 10000)
steps.expect_wallet()
tap "HHDZ/Rail/OpenTrend"
wait_for_text("HHDZTrand/FirstCount", "Black 2")
wait_for_text("HHDZTrand/SecondCount", "Red 1")
wait(0.5)
shot "cards/red_black/trend"
tap "HHDZTrand/Close"
wait_for_gone "HHDZTrand"

-- Betting again, what a player without a seat says, and the way back to the lobby.
steps.wait_for_betting()
banker.expect_chat_clear("BaiRenHHDZ", "HHDZ", { "Phase", "Tip", "Hand1/Card1", "Hand1/Card3", "Hand2/Card1", "Versus" })
tap "HHDZ/Return"
wait_for_scene "Lobby_Scene"
-- Each round's result asked for the prize pool, which this table's server has none of: it takes the request
-- without a word.
expect(#sent "MSGID_NIUNIU_POOL_INFO" > 0, true, "the pool asked for")
expect(logged("does not answer", "warning"), {})
