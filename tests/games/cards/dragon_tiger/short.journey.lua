-- A player short of chips: a chip dearer than his chips, and a repeat of more than they hold, are refused with
-- the toast; nothing goes out, and the not-enough-money guide opens.
local steps = require "games.cards.dragon_tiger.steps"
local card = steps.card

local function offered_more_chips(bets)
  wait_for_text_containing("OperaAlert", "Not enough chips. Please top up.", 3)
  wait_for("Recharge/Close", 5)
  expect(#sent(steps.BET), bets)
  tap "Recharge/Close"
  wait_for_gone("Recharge/Close", 5)
end

-- The dragon's king beats the tiger's two.
steps.enter { chips = 150 * 1000, dragon = card(13), tiger = card(2, 1) }
local bets = #sent(steps.BET)
tap "DragonTigerWindow/Rail/Picker/Chip5"
tap "DragonTigerWindow/Area1/Tap"
offered_more_chips(bets)

-- 100 on the tiger, which loses; its repeat finds 50 chips left.
steps.bet(3, 2)
steps.bet(3, 2)
wait_for_text("DragonTigerWindow/Area2/Mine", "100.0")
steps.wait_for_settled()
steps.expect_wallet()
steps.wait_for_next_round()
bets = #sent(steps.BET)
tap "DragonTigerWindow/Repeat"
offered_more_chips(bets)
