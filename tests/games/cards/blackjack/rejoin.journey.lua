-- The table rebuilt from a join reply, in each state of the round: first after a cut connection, with the
-- sandbox's own table in the middle of the local player's turn, then from scripted replies for every state,
-- and last after the background.
local steps = require "games.cards.blackjack.steps"
local card = steps.card
local JOIN, JOINED = "MSGID_BLACKJACK_JOIN_REQ", "MSGID_BLACKJACK_JOIN_RES"

steps.sit_down {}
wait_for_sent(JOIN)
local me = sandbox.account {}

-- A cut during the turn: the sandbox's table comes back with the hand, the bet and the buttons.
steps.round { card(10), card(10, 1), card(6), card(7) }
steps.turn()
cut "BlackJack"
wait_for_sent(JOIN, 15)
steps.turn()
wait_for_text("Seat0/Points/Value", "16")
wait_for_text("Seat0/Bet/Label", "10.0")
shot "blackjack/rejoin-cut"
steps.act("Stand", steps.STAND)
steps.wait_for_result()

local function player(fields)
  local base = { iPlayerID = me.id, szNickName = me.name, iSeat = 0, stChips = { iLongValue = me.chips } }
  for key, value in pairs(fields or {}) do base[key] = value end
  return base
end
local HOUSE = { iPlayerID = 9001, szNickName = "Mara", iSeat = 1, stChips = { iLongValue = 98200000 },
                Betchips = { 50000 }, FirstCardList = { card(9), card(7) } }

local states = {
  { 1, {}, function() wait_for_text_containing("Dealer/Label", "Shuffling") end },
  { 2, { iTotalCountDown = 10, iCountDown = 6, players = { player { Betchips = { 10000 } } } }, function()
    wait_for "BlackJack/Rebet"
    wait_for_text("Seat0/Bet/Label", "10.0")
  end },
  { 3, { players = { player { Betchips = { 10000 }, FirstCardList = { card(5), card(6) } }, HOUSE },
         BankerCardList = { 0, card(9) } }, function() wait_for_text("Seat0/Points/Value", "11") end },
  { 4, { iTotalCountDown = 6, iCountDown = 4,
         players = { player { Betchips = { 10000 }, FirstCardList = { card(5), card(6) } }, HOUSE },
         BankerCardList = { 0, card(1) } }, function() wait_for "BlackJack/Insurance" end },
  { 5, { iTotalCountDown = 12, iCountDown = 8, iCurOperPlayerID = me.id, iPlayerCanDoubleChip = 1,
         iPlayerCanBreakUp = 1,
         players = { player { Betchips = { 10000 }, FirstCardList = { card(8), card(8, 1) } }, HOUSE },
         BankerCardList = { 0, card(9) } }, function()
    wait_for "BlackJack/Split"
    wait_for "BlackJack/Double"
  end },
  { 6, { players = { player { Betchips = { 10000 }, FirstCardList = { card(8), card(3) },
                              SecondCardList = { card(8, 1), card(10) } }, HOUSE },
         BankerCardList = { card(10), card(9) } }, function()
    wait_for_text("Seat0/Spot/Label", "10.0")
    wait_for_text("Seat0/Points2/Value", "18")
    wait_for_text("BankerPoints/Value", "19")
  end },
  { 7, {}, function() wait_for_text_containing("Dealer/Label", "results") end },
}

-- Leaving the table for the lobby keeps the scripted replies from the sandbox's next rounds.
for _, state in ipairs(states) do
  local number, reply, check = state[1], state[2], state[3]
  local message = { iResultId = 10000, iRoomId = 20001, iMaxLimit = 2000000, iRoomSM = number,
                    ChipList = { 10000, 50000, 100000, 500000 }, astPlayers = reply.players or { player() } }
  for key, value in pairs(reply) do
    if key ~= "players" then message[key] = value end
  end
  reply_next(JOIN, JOINED, message)
  cut "BlackJack"
  wait_for_sent(JOIN, 15)
  check()
  wait(0.5)
  shot("blackjack/rejoin-" .. number)
end

-- A join that names a card outside the pack lays the rest of the hand, without it.
reply_next(JOIN, JOINED, { iResultId = 10000, iRoomId = 20001, iMaxLimit = 2000000, iRoomSM = 6,
                           ChipList = { 10000, 50000, 100000, 500000 }, BankerCardList = { card(10), card(9) },
                           astPlayers = { player { Betchips = { 10000 }, FirstCardList = { card(8), 60, card(9, 1), -1 } } } })
cut "BlackJack"
wait_for_sent(JOIN, 15)
wait_for_text("Seat0/Points/Value", "17")
expect({ count "mypokergrid/Poker_Model*", count "bankergrid/Poker_Model*" }, { 2, 2 })

-- Back from the background, the join asks again and the sandbox's table shows.
answer_normally()
background(5)
wait_for_sent(JOIN, 15)
wait_for "BlackJack/Seat0/Name"
steps.expect_way_on "back from the background"
