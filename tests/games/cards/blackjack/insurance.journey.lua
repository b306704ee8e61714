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
