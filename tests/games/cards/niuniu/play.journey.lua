-- Rounds from the lobby: bets on every area and the area's limit, the hands with their badges, a round won
-- with its balance, a repeat, a repeat that the server refuses, a round lost, the chip dearer than the
-- player's chips and the room's multiple, the way out refused while a bet lies on the table, and the way back.
-- The chips that the table shows are the wallet's after every round.
local steps = require "games.cards.niuniu.steps"
local banker = require "games.cards.banker.steps"
local BET = steps.BET

-- The banker holds nothing, area 1 a bull-bull that pays three times; the other areas lose to the banker.
local before = steps.enter { hands = { steps.NO_BULL, steps.BULL_BULL, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL } }
shot "cards/niuniu/betting"
-- The table shows its rules, and they close from the panel's corner as every table's do.
tap "Niuniu/Help/RulesButton"
wait_for_text_containing("Niuniu/Help/RulesPanel/Article/Label", "four areas get five cards")
wait(0.5)
shot "cards/niuniu/rules"
-- Its foot says that the rules go on below, till they have been read to their end.
expect(shown "Niuniu/Help/RulesPanel/MoreBelow/Sign", true)
for _ = 1, 3 do drag("Niuniu/Help/RulesPanel/Article/View", 0, 400) end
wait_for_gone("Niuniu/Help/RulesPanel/MoreBelow/Sign", 5)
tap "Niuniu/Help/RulesPanel/Close"
wait_for_gone "Niuniu/Help/RulesPanel"
for area = 2, 4 do
  expect(steps.bet(2, area), { PokerBettingData = { { Index = area, Chips = 10000 } } })
end
tap "Niuniu/Rail/Picker/Chip5"
for _ = 1, 10 do
  tap "Niuniu/Area1/Tap"
  wait(0.1)
end
wait_for_text("Niuniu/Area1/Mine", "5000")
-- The eleventh chip of 500 goes over the area's limit of 5,000.
local sent_bets = #sent(BET)
tap "Niuniu/Area1/Tap"
wait_for_text_containing("OperaAlert", "table limit")
expect(#sent(BET), sent_bets)
tap "Niuniu/Return"
wait_for_text_containing("OperaAlert", "cannot leave")
wait(3)
banker.expect_chips_clear("Niuniu/Chips", { "Niuniu/Area*/Total", "Niuniu/Area*/Mine" })
shot "cards/niuniu/bets"
-- Betting closes with its banner, over the chips that lie on the areas, in the round that the table joined too.
wait_until(function() return shown "Niuniu/StopBanner" and field("Niuniu/StopBanner", "Widget", "alpha") > 0.5 end,
           "the stop banner", 20)

-- The five hands are dealt from the dealer as betting closes, and the settling badge comes once they lie.
banker.expect_deal_clear_of_badge("Niuniu", 30, { 0, 1, 2, 3, 4 })
wait_for("Niuniu/Phase", 1)
-- The dealer's longest words stop short of the buttons at the top.
wait_for_text_containing("Niuniu/Dealer/Bubble/Label", "Bets are closed", 1)
expect_apart("Niuniu", "Dealer/Bubble", "Help/RulesButton")
expect_apart("Niuniu", "Dealer/Bubble", "Chat")
wait_for("Niuniu/BankerHand/Badge0/Center", 30)
wait_for("Niuniu/Area1/Badge1/Right", 10)
wait(0.8)
shot "cards/niuniu/hands"
steps.wait_for_balance()
shot "cards/niuniu/won"
expect(sandbox.account {}.chips, before + 15000000 - 30000)
steps.expect_wallet()

-- The repeat places the last round's bets again, in one request. The dealer calls for bets as the round
-- starts, and the start banner flashes.
steps.wait_for_next_round()
wait_for_text_containing("Niuniu/Dealer/Bubble/Label", "Place your bets", 3)
wait_for("Niuniu/StartBanner", 3)
local bets = #sent(BET)
tap "Niuniu/Repeat"
wait_until(function() return #sent(BET) > bets + 1 end, "the repeat", 5)
expect(sent(BET)[#sent(BET)], { iContiueBet = true })
wait_for_text("Niuniu/Area1/Mine", "5000", 5)
-- The balance tells nothing before the last hand's cards do.
banker.expect_balance_waits_for("Niuniu", "NiuniuWindow", { "Niuniu/Hand4/Card5" })
steps.wait_for_balance()
steps.expect_wallet()

-- With fewer chips than the table last heard of, the server refuses the repeat whole and its chips come
-- back; then the banker's four kings take every area, five times.
sandbox.account { chips = 20000000 }
steps.wait_for_next_round()
sandbox.niuniu { hands = { steps.FOUR_KINGS, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL, steps.NO_BULL } }
tap "Niuniu/Repeat"
wait_for_text_containing("OperaAlert", "did not work")
wait_until(function() return not shown "Niuniu/Area1/Mine" end, "the repeat's chips back", 5)
wait(1)
-- The round's banner has flashed and gone, however long the refusal took.
wait_until(function() return field("Niuniu/StartBanner", "Widget", "alpha") == 0 end, "the banner to fade", 5)
shot "cards/niuniu/repeat-refused"
steps.bet(2, 1)
wait_for_text("Niuniu/Area1/Mine", "10.0")
-- With fewer chips than the table last heard of, the server refuses a chip for the betting limit, in its words.
sandbox.account { chips = 5000 }
steps.bet(2, 2)
wait_for_text_containing("OperaAlert", "above the betting limit")
wait_until(function() return not shown "Niuniu/Area2/Mine" end, "the refused chip back", 5)
sandbox.account { chips = 300000 }
steps.wait_for_balance()
shot "cards/niuniu/lost"
expect(sandbox.account {}.chips, 300000 - 40000)
steps.expect_wallet()

-- With 260 chips: the chip of 500 is dearer than them, and a bet may not take the stakes past a fifth.
steps.wait_for_next_round()
-- Both refusals send nothing and open the way to more chips.
local function refused(chip, area, words)
  local bets = #sent(steps.BET)
  tap("Niuniu/Rail/Picker/Chip" .. chip)
  tap("Niuniu/Area" .. area .. "/Tap")
  wait_for_text_containing("OperaAlert", words)
  wait_for("Recharge/Close", 5)
  expect(#sent(steps.BET), bets)
  tap "Recharge/Close"
  wait_for_gone("Recharge/Close", 5)
end
refused(5, 1, "Not enough chips. Please top up.")
steps.bet(3, 1)
wait_for_text("Niuniu/Area1/Mine", "50.0")
refused(2, 2, "5th")
steps.wait_for_balance()
steps.expect_wallet()

steps.wait_for_next_round()
tap "Niuniu/Return"
wait_for_lobby()
