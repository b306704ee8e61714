-- The banker shows an ace: insurance bought and won against a blackjack, then bought and lost.
local steps = require "games.cards.blackjack.steps"
local card, STAKE = steps.card, 10000

steps.sit_down {}
local chips = steps.chips_of_the_sandbox()

-- 10 and 9 against a hidden king and an ace: the bet is lost, the insurance pays two to one.
steps.round { card(10), card(13), card(9), card(1) }
wait_for("BlackJack/Insurance", 20)
wait(0.5)
shot "blackjack/insurance-offered"
tap "BlackJack/Insurance"
wait_for_sent "MSGID_BLACKJAC_BUYINSURANCE_REQ"
wait_for_text("Seat0/Spot/Label", "5.00")
shot "blackjack/insured"
-- The banker's turn after the blackjack leaves the hidden king face up.
wait_for_text_containing("Dealer/Label", "results", 30)
expect(in_client [[local card = Hall.UIManager.GetUI("BlackJack").blackPoker3d:GetPokerModel(0, 0)
  local angles = card.object.localEulerAngles
  local x, y = angles.x or angles[1], angles.y or angles[2]
  -- (x, 180, 180) is the same turn as (180 - x, 0, 0); face up is half a turn about x.
  if math.abs(y - 180) < 1 then x = 180 - x end
  return card.serialNum .. (math.cos(math.rad(x)) < -0.9 and " face up" or " face down")]], "13 face up")
steps.wait_for_result "blackjack/insurance-won"
expect(steps.chips_of_the_sandbox(), chips)
steps.expect_chips_on_screen()

-- 10 and 9 against a hidden 5 and an ace: the insurance is lost, and the banker's 18 loses to 19.
steps.round { card(10), card(5), card(9), card(1, 1), card(2) }
wait_for("BlackJack/Insurance", 20)
wait(0.5)
tap "BlackJack/Insurance"
wait_for_text("Seat0/Spot/Label", "5.00")
steps.act("Stand", steps.STAND)
steps.wait_for_result "blackjack/insurance-lost"
expect(steps.chips_of_the_sandbox(), chips + STAKE - STAKE // 2)
steps.expect_chips_on_screen()
