-- A player short of chips: a chip dearer than his chips, and a repeat that they no longer cover, are refused
-- with the toast; nothing goes out, and the not-enough-money guide opens.
local steps = require "games.cards.cowboy.steps"
local BET = steps.BET

local function offered_more_chips(words, bets)
  wait_for_text_containing("OperaAlert", words, 3)
  wait_for("Recharge/Close", 5)
  expect(#sent(BET), bets)
  tap "Recharge/Close"
  wait_for_gone("Recharge/Close", 5)
end

steps.enter { chips = 150 * 1000, cards = steps.BULL_WINS }
local bets = #sent(BET)
tap "CowBoy/Rail/Picker/Chip5"
tap "CowBoy/Area1/Tap"
offered_more_chips("Not enough chips. Please top up.", bets)

-- 100 on the cowboy, who loses to the bull's four kings; the repeat of it finds 50 chips left.
steps.bet(3, 1)
wait_for_text("CowBoy/Area1/Mine", "100.0")
tap "CowBoy/AutoRepeat/Switch"
steps.wait_for_balance()
steps.expect_wallet()
local quiet = #sent(BET)
local starts = #logged "游戏开始"
wait_until(function() return #logged "游戏开始" > starts end, "the next round", 40)
wait(2.6)
offered_more_chips("Not enough chips. Please top up.", quiet)
