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

-- A bet that never reaches the server, alone or after one that did: once betting is over (the round deals
-- without it, or none is dealt) the table says so, takes its chip back and shows the server's chips; the hand
-- dealt is the one of the bet taken. Where the table goes away before the deal (a cut, or the background),
-- the join back says it at once: a bet that no server took is no hand under way.
for _, case in ipairs {
  { name = "a bet lost on the way", taken = 0 },
  { name = "a second bet lost on the way", taken = 1 },
  { name = "a bet lost on the way, then a cut", taken = 0, leave = function() cut "BlackJack" end },
  { name = "a bet lost on the way, then the background", taken = 0, leave = function() background(3) end },
} do
  steps.wait_for_bets()
  local before = steps.chips_of_the_sandbox()
  if case.taken > 0 then
    -- 10 and 6 stand against the banker's 10 and 7.
    sandbox.blackjack_deck { cards = { steps.card(10), steps.card(10, 1), steps.card(6), steps.card(7) } }
    steps.bet(1)
    wait_for_text("Seat0/Bet/Label", "10.0")
  end
  drop_next(steps.BET, 1)
  steps.bet(1)
  local joins = #sent "MSGID_BLACKJACK_JOIN_REQ"
  if case.leave then
    case.leave()
    wait_until(function() return #sent "MSGID_BLACKJACK_JOIN_REQ" > joins end, case.name .. ": the join again", 15)
    wait_for_text_containing("OperaAlert", "Your bet did not reach the table", 5)
  else
    wait_for_text_containing("OperaAlert", "Your bet did not reach the table", 20)
  end
  expect(toasts_told("Your bet did not reach the table", 3), 1, case.name .. ": what became of the bet")
  expect(#logged "The hand you left ended", 0, case.name .. ": a hand that the server never had")
  expect({ shown "Seat0/Bet" and text "Seat0/Bet/Label" or "none", count "mypokergrid/Poker_Model*" },
         { case.taken > 0 and "10.0" or "none", case.taken > 0 and 2 or 0 }, case.name .. ": the stake and the hand")
  expect(steps.chips_of_the_sandbox(), before - case.taken * 10000, case.name .. ": the server's chips")
  steps.expect_chips_on_screen()
  if case.taken > 0 then
    steps.act("Stand", steps.STAND)
    steps.wait_for_result()
  end
  steps.expect_way_on(case.name)
end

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
