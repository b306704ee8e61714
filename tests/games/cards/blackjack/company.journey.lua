-- A round with a house player beside the local one: their bet flies from their seat, they play their own
-- turn, and both seats end with the sandbox's figures.
local steps = require "games.cards.blackjack.steps"

steps.sit_down { house = 1 }
wait_for "Seat1/Name"
-- A line of the table chat shows over its sender's seat.
push("BlackJack", "MSGID_BJL_ROOM_MSG_RES", { iResultId = 10000, iUsrId = sandbox.account {}.id, iMsgFormat = 1,
                                                  szMsg = "Good luck, all!" })
wait_for "Seat0/ChatItem/=Good luck, all!"
wait(0.5)
shot "blackjack/chat"
steps.wait_for_bets()
steps.bet(2)
wait_for("Seat1/Bet/Label", 10)
wait(0.6)
shot "blackjack/company-bets"
wait_until(function() return text("Seat0/Points/Value") ~= "" and shown "Seat1/Points" end, "both hands", 20)
-- Whatever the cards, the local player stands when their turn comes, or has a blackjack.
wait_until(function() return shown "BlackJack/Stand" or shown "Seat0/Points/BlackjackBurst" end, "the turn", 30)
if shown "BlackJack/Stand" then
  wait(0.8)
  tap "BlackJack/Stand"
end
steps.wait_for_result "blackjack/company-result"
steps.expect_chips_on_screen()

-- The house player draws to five cards: the hand keeps clear of its bet's chips.
local card = steps.card
steps.round { card(10), card(2), card(10, 1), card(9), card(3), card(8, 1), card(4), card(5), card(6) }
steps.act("Stand", steps.STAND)
wait_for_text("Seat1/Points/Value", "14", 20)
wait(0.6)
shot "blackjack/company-four-cards"
steps.wait_for_result "blackjack/company-five-cards"
