-- A bet that the server refuses leaves no chip and no amount on the table, so the player may leave.
local steps = require "games.cards.blackjack.steps"

steps.sit_down {}
steps.wait_for_bets()
local chips = steps.chips_of_the_sandbox()
reply_next(steps.BET, "MSGID_BLACKJAC_BET_RES", { iResultId = 10301, iPlayerID = sandbox.account {}.id, Chips = { 10000 },
                                                 iOper = 1 })
steps.bet(1)
wait_for "=Bets are closed."
wait_for_gone "Seat0/Bet"
steps.expect_chips_on_screen()
expect(steps.chips_of_the_sandbox(), chips)
shot "blackjack/refused"
steps.expect_way_on "a bet refused"

-- With a bet on the table the player stays.
steps.bet(1)
wait_for_text("Seat0/Bet/Label", "10.0")
tap "BlackJack/Return"
wait_for "=You cannot leave while your bet is on the table."
steps.wait_for_result()
tap "BlackJack/Return"
wait_for_scene "Lobby_Scene"

-- Back at the table, each push reaches it once: two cards make 16, not more.
enter_game "BlackJack"
wait_for "BlackJack/Seat0/Name"
steps.round { steps.card(10), steps.card(10, 1), steps.card(6), steps.card(7) }
steps.turn()
expect(text "Seat0/Points/Value", "16")
expect(#sent "MSGID_BLACKJACK_JOIN_REQ" >= 2, true)
