-- Blackjack takes each answer once: an own bet's answer or a drawn card that nothing asked for changes
-- nothing, and with every answer sent twice a bet, a hit, a double, an insurance and the round's result come
-- out as the server's, and each refusal, a join's too, is told once.
local steps = require "games.cards.blackjack.steps"
local card = steps.card

-- The player gets 10 and 6, the banker a hidden 10 and a 7; the player draws a 3 and stands on 19.
steps.sit_down {}
steps.wait_for_bets()
local me = sandbox.account {}.id
local before = steps.chips_of_the_sandbox()
push("BlackJack", "MSGID_BLACKJAC_BET_RES", { iResultId = 10000, iPlayerID = me, iOper = 1, Chips = { 50000 } })
wait(1)
expect(shown "Seat0/Bet", false)
steps.expect_chips_on_screen()
steps.expect_way_on "an own bet's answer that nothing asked for"
sandbox.blackjack_deck { cards = { card(10), card(10, 1), card(6), card(7, 2), card(3) } }
before = steps.chips_of_the_sandbox()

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

-- Refusals come twice as well and are each told once, leaving what waits as it was: a refused bet, then one
-- taken; an insurance refused, then bought; a hit refused, then a stand. 10 and 9 against a hidden 5 and an
-- ace, which draws a 2 for 18.
steps.wait_for_bets()
start = steps.chips_of_the_sandbox()
sandbox.blackjack_deck { cards = { card(10), card(5), card(9), card(1, 1), card(2) } }
reply_next(steps.BET, "MSGID_BLACKJAC_BET_RES", { iResultId = 10301, iPlayerID = me, Chips = { 10000 }, iOper = 1 })
steps.bet(1)
expect({ toasts_told("Bets are closed.", 4), #logged "refused: 10301" }, { 1, 1 })
expect(shown "Seat0/Bet", false)
steps.bet(1)
wait_for_text("Seat0/Bet/Label", "10.0")
wait_for("BlackJack/Insurance", 20)
wait(0.5)
reply_next("MSGID_BLACKJAC_BUYINSURANCE_REQ", "MSGID_BLACKJAC_BUYINSURANCE_RES", { iResultId = 10300, iPlayerID = me })
tap "BlackJack/Insurance"
expect({ toasts_told("You cannot buy insurance now.", 4), #logged "refused: 10300" }, { 1, 1 })
expect(shown "Seat0/Spot", false)
tap "BlackJack/Insurance"
wait_for_text("Seat0/Spot/Label", "5.00")
wait(1)
expect(text "Seat0/Spot/Label", "5.00")
expect(steps.chips_of_the_sandbox(), start - 15000)
reply_next(steps.OPERATE, "MSGID_BLACKJAC_STOPCARD_RES", { iResultId = 10304, iPlayerID = me })
steps.act("Hit", steps.HIT)
expect({ toasts_told("It is not your turn.", 4), #logged "refused: 10304" }, { 1, 1 })
expect(text "Seat0/Points/Value", "19")
steps.act("Stand", steps.STAND)
steps.wait_for_result()
expect(steps.chips_of_the_sandbox(), start + 10000 - 5000)
steps.expect_chips_on_screen()

-- A join refused after a cut is told once; the join asks again and the table comes back.
reply_next("MSGID_BLACKJACK_JOIN_REQ", "MSGID_BLACKJACK_JOIN_RES", { iResultId = 10001 })
local joins = #sent "MSGID_BLACKJACK_JOIN_REQ"
cut "BlackJack"
wait_until(function() return #sent "MSGID_BLACKJACK_JOIN_REQ" > joins end, "the join", 15)
expect({ toasts_told("That did not work.", 2.5), #logged "refused: 10001" }, { 1, 1 })
wait_for("BlackJack/Seat0/Name", 10)
answer_normally()
tap "BlackJack/Return"
wait_for_scene "Lobby_Scene"
