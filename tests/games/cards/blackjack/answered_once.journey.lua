-- Blackjack takes each answer once: an own bet's answer or a drawn card that nothing asked for changes
-- nothing, and with every answer sent twice a bet, a hit, a double and the round's result come out as the
-- server's.
local steps = require "games.cards.blackjack.steps"
local card = steps.card

-- The player gets 10 and 6, the banker a hidden 10 and a 7; the player draws a 3 and stands on 19.
steps.sit_down { cards = { card(10), card(10, 1), card(6), card(7, 2), card(3) } }
steps.wait_for_bets()
local me = sandbox.account {}.id
local before = steps.chips_of_the_sandbox()
push("BlackJack", "MSGID_BLACKJAC_BET_RES", { iResultId = 10000, iPlayerID = me, iOper = 1, Chips = { 50000 } })
wait(1)
expect(shown "Seat0/Bet", false)
steps.expect_chips_on_screen()

answer_twice "BlackJack"
steps.bet(1, 2)
wait_for_text("Seat0/Bet/Label", "20.0")
wait(1)
expect(text "Seat0/Bet/Label", "20.0")
expect(steps.chips_of_the_sandbox(), before - 20000)
steps.expect_chips_on_screen()
steps.act("Hit", steps.HIT)
wait_for_text("Seat0/Points/Value", "19", 10)
wait(1)
expect(text "Seat0/Points/Value", "19")
steps.act("Stand", steps.STAND)
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), before + 20000)
steps.expect_chips_on_screen()

-- A double: 10 and 6 draw a 5 for 21 against the banker's 17, the stake doubled once.
steps.round { card(10), card(10, 1), card(6), card(7, 2), card(5) }
wait_for_text("Seat0/Bet/Label", "10.0")
local start = steps.chips_of_the_sandbox()
steps.act("Double", steps.DOUBLE)
wait_for_text("Seat0/Bet/Label", "20.0", 10)
wait(1)
expect(text "Seat0/Bet/Label", "20.0")
expect(steps.chips_of_the_sandbox(), start - 10000)
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), start + 30000)
steps.expect_chips_on_screen()
answer_normally()
tap "BlackJack/Return"
wait_for_scene "Lobby_Scene"
