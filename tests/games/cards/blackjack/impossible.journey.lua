-- Values that cannot be, as a faulty server tells them at the table: a card outside the pack, a hand that the
-- seat has not, each told just before the server's real message in a round of its own, and one with nothing
-- after it: the message is refused whole and logged, and the table plays on. And a hidden card told as -1,
-- which the message allows (any number of 0 or less is a card face down): the server tells it so for a round,
-- at the deal and at a rejoin, and the table takes it.
local blackjack = require "games.cards.blackjack.steps"
local shoe_rows = require "games.cards.common.shoe_rows"
local taken, alone = shoe_rows.taken, shoe_rows.alone

preferences { ["21pointDesc"] = 1 }
sign_in_as_guest()

local function own_id() return sandbox.account {}.id end

local card = blackjack.card
-- Beside a house player, whose 2 and 9 draw a 9 to 20, the player's 10 and 6 draw a 3 and stand on 19 against
-- the banker's 10 and 6, who draws a 2 to 18.
local HAND = { card(10), card(2), card(10, 1), card(6), card(9), card(6, 2), card(3), card(9, 1), card(2, 3) }
local function house() return sandbox.house_players()[1].id end
local FIRST_DEAL, DRAWN, BANKER_TURN =
  "MSGID_BLACKJAC_ASSIGNPOKERFIRST_RES", "MSGID_BLACKJAC_PLAYGETCARD_RES", "MSGID_BLACKJAC_BANKERGETCARD_RES"
local function drawn(hand, cardId, points)
  return function()
    return { iResultId = 10000, iPlayerID = house(), stCard = { iCardId = cardId, iPlayerID = house() },
             iFirstQueue = hand, iPlayerPoint = points }
  end
end
local function says(words) return shown "Dealer/Bubble" and text("Dealer/Label"):find(words, 1, true) ~= nil end

local BLACKJACK = {
  game = "BlackJack",
  enter = function()
    sandbox.blackjack { house = 1 }
    enter_game "BlackJack"
    wait_for "BlackJack/Seat0/Name"
  end,
  at = {
    bet = function() end,
    betting = blackjack.wait_for_bets,
    turn = blackjack.turn,
    dealt = function() wait_for_text("Seat1/Points/Value", "11", 20) end,
  },
  round = function(row)
    row.before = blackjack.chips_of_the_sandbox()
    blackjack.round(HAND)
    wait_for_text("Seat0/Bet/Label", "10.0")
  end,
  check = function(row, case)
    blackjack.act("Hit", blackjack.HIT)
    wait_for_text("Seat0/Points/Value", "19", 10)
    blackjack.act("Stand", blackjack.STAND)
    wait_until(function() return says "results" end, case .. ": the results", 30)
    wait(0.9)
    expect({ text "Seat0/Points/Value", text "Seat1/Points/Value", text "BankerPoints/Value",
             field("Seat0/Points/Result", "Sprite", "spriteName") }, { "19", "20", "18", "ico_bj_win" },
           case .. ": the hands")
    expect({ count "mypokergrid/Poker_Model*", count "leftplayergrid/Poker_Model*", count "leftplayergrid1/Poker_Model*",
             count "bankergrid/Poker_Model*" }, { 3, 3, 0, 3 }, case .. ": the cards")
    blackjack.wait_for_result()
    expect(blackjack.chips_of_the_sandbox(), row.before + 10000, case .. ": the win")
    blackjack.expect_chips_on_screen()
  end,
  rows = {
    {
      "a first deal of cards that the pack has not", at = "bet",
      { FIRST_DEAL, function()
          return { astPokerList = { { iCardId = 60, iPlayerID = own_id() }, { iCardId = 0, iPlayerID = 0 },
                                    { iCardId = -1, iPlayerID = own_id() }, { iCardId = 5, iPlayerID = 0 } } }
        end },
    },
    { "a drawn card of 53", at = "dealt", { DRAWN, drawn(0, 53, 11) } },
    { "a hidden card told as -1", play = taken("blackjack", { face_down = -1 }, { face_down = 0 }) },
    {
      "a hidden card told as -1 at a rejoin",
      play = taken("blackjack", { face_down = -1 }, { face_down = 0 }, function(case)
        blackjack.turn()
        local joined = #logged(("协议号：%d"):format(id_number "MSGID_BLACKJACK_JOIN_RES"))
        cut "BlackJack"
        wait_until(function() return #logged(("协议号：%d"):format(id_number "MSGID_BLACKJACK_JOIN_RES")) > joined end,
                   case .. ": the join's answer", 15)
        wait(0.5)
        expect({ count "bankergrid/Poker_Model*", count "mypokergrid/Poker_Model*" }, { 2, 2 }, case .. ": the cards laid")
      end),
    },
    {
      "a first deal of a card that the pack has not, with nothing after it",
      play = alone("betting", FIRST_DEAL, function()
        return { astPokerList = { { iCardId = 60, iPlayerID = own_id() }, { iCardId = 0, iPlayerID = 0 } } }
      end),
    },
    { "a drawn card for a hand that the seat has not", at = "dealt", { DRAWN, drawn(3, 9, 9) } },
    {
      "a result whose hidden card the pack has not", at = "turn",
      { "MSGID_BLACKJAC_FINALRESULT_RES", function()
          return { iResultId = 10000, iPlayerID = own_id(), iPlayerPoint1 = 5, iBankerPoints = 18, iBankerAnPai = 61,
                   stChipin = { iLongValue = 10000 }, sttotalChips = { iLongValue = 1 } }
        end },
    },
    {
      "a banker's card that the pack has not", at = "turn",
      { BANKER_TURN, { iBankerPoint = 18, iBankerAnPai = 70, astBankerCards = { { iCardId = 99, iPlayerID = 0 } } } },
    },
  },
  way_on = blackjack.expect_way_on,
  leave = function() tap "BlackJack/Return" end,
}

shoe_rows.run(BLACKJACK)
