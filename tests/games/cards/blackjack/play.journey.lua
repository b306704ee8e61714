-- A round from the lobby: a bet, the deal, a hit and a stand against the banker, and the result.
local steps = require "games.cards.blackjack.steps"
local card = steps.card

-- The player gets 10 and 6, the banker a hidden 10 and a 7; the player draws a 3, and stands on 19.
steps.sit_down { cards = { card(10), card(10, 1), card(6), card(7, 2), card(3) } }
steps.wait_for_bets()
shot "blackjack/betting"
local before = steps.chips_of_the_sandbox()
steps.bet(1)
expect(wait_for_sent(steps.BET), { iOper = 1, Chips = { 10000 } })
wait_for_text("Seat0/Bet/Label", "10.0")
-- While the banker holds only the hidden card there is nothing to count, and no badge says 0.
local zero = false
wait_until(function()
  zero = zero or shown "BlackJack/BankerPoints/=0"
  return count "bankergrid/Poker_Model*" == 2
end, "the banker's second card", 20)
expect(zero, false)
steps.turn()
wait_for_text("BankerPoints/Value", "7")
shot "blackjack/turn"
tap "BlackJack/Hit"
expect(wait_for_sent(steps.OPERATE), { iOperateType = 4 })
steps.turn()
wait_for_text("Seat0/Points/Value", "19")
tap "BlackJack/Stand"
expect(wait_for_sent(steps.OPERATE), { iOperateType = 5 })
steps.wait_for_result "blackjack/result"
expect(steps.chips_of_the_sandbox(), before + 10000)
steps.expect_chips_on_screen()
