-- The table rebuilt from the join reply: in each state of a hand from scripted replies, after a cut during a
-- squeeze, after the background with a chip down, and on screens of other shapes.
local steps = require "games.cards.baccarat.steps"
local card = steps.card

steps.sit_down { cards = { card(4), card(2, 2), card(5, 1), card(3, 3) }, idle = true }
local me = sandbox.account {}.id
local function reply(state, cards, extra)
  local res = { iResultId = 10000, iRoomId = 10101, iGameState = state, iRoomSM = 2, astCard = cards,
                astPlayers = { { iPlayerID = me, iSeat = 1, szNickName = "Guest" .. me, stChips = { iLongValue = 100000000 } } },
                LimitList = { { areaId = 1, limit = 5000000 } } }
  for key, value in pairs(extra or {}) do res[key] = value end
  push("Baccarat", "MSGID_JOIN_ROOM_RES", res)
  wait(0.5)
end
local function item(id, face, open, who) return { iCardId = id, iPaiMian = face, iOpen = open and 1 or 0, iWho = who } end
local FOUR = { item(1, card(4), true, 1), item(2, card(9, 1), true, 2), item(3, card(2, 2), true, 1),
               item(4, card(3, 3), true, 2) }

-- The replies come while the sandbox's own round bets, so that none of its pushes comes between.
steps.wait_for_bets()
-- Before the cards, and while betting: no cards, and betting opens in the second.
reply(0, {})
expect(steps.table_says "isCanChipin", false)
expect(shown "Baccarat/Dealer/Bubble", false)
expect(count "Baccarat/Cards/Player*", 0)
reply(1, {}, { iTotalCountDown = 15, iCountDown = 9 })
expect(steps.table_says "isCanChipin", true)
-- Two cards dealt, then the four in the squeeze, one of them open.
reply(2, { item(1, card(4), false, 1), item(2, card(9, 1), false, 2) }, { iTotalCountDown = 10, iCountDown = 6 })
expect(steps.table_says "zhuangPokerCounts", 1)
expect(steps.table_says "xianPokerCounts", 1)
reply(2, { item(1, card(4), true, 1), item(2, card(9, 1), false, 2), item(3, card(2, 2), false, 1),
           item(4, card(3, 3), false, 2) })
expect(steps.table_says "curGameStateType", 1)
-- The dealer's bubble speaks of the squeeze joined, no longer of the betting before.
wait_for_text("Baccarat/Dealer/Label", "Squeeze the cards!", 0.1)
wait(1)
shot "baccarat/joined-squeeze"
-- Third cards: both, the banker's alone, the player's alone, the banker's after the player's.
reply(3, { FOUR[1], FOUR[2], FOUR[3], FOUR[4], item(5, card(6), false, 1), item(6, card(7, 1), false, 2) })
expect(steps.table_says "curGameStateType", 2)
reply(4, { FOUR[1], FOUR[2], FOUR[3], FOUR[4], item(5, card(6, 1), false, 2), item(6, card(7), false, 1) })
expect(steps.table_says "curGameStateType", 3)
expect(steps.table_says "zhuangPokerCounts", 3)
expect(steps.table_says "xianPokerCounts", 2)
reply(5, { FOUR[1], FOUR[2], FOUR[3], FOUR[4], item(5, card(6), false, 1) })
expect(steps.table_says "curGameStateType", 4)
reply(6, { FOUR[1], FOUR[2], FOUR[3], FOUR[4], item(5, card(6), true, 1), item(6, card(7, 1), false, 2) })
expect(steps.table_says "curGameStateType", 5)
wait(1)
shot "baccarat/joined-third"
-- The hand's end and the shuffle restore no card.
reply(7, FOUR)
expect(count "Baccarat/Cards/Player*", 0)
expect(count "Baccarat/Cards/Banker*", 0)
reply(8, FOUR)
expect(count "Baccarat/Cards/Banker*", 0)

-- The table's own join again: the seats once each.
local joins = #sent(steps.JOIN)
cut "Baccarat"
wait_until(function() return #sent(steps.JOIN) > joins end, "the join again", 20)
wait(1)
expect(count("Baccarat/Seats/*/Name/=Guest" .. me), 1)

-- A cut during a squeeze.
steps.wait_for_bets()
steps.bet(steps.PLAYER, 1, 1)
wait_until(function() return steps.table_says "curGameStateType" == 1 end, "the squeeze", 40)
wait(2)
joins = #sent(steps.JOIN)
cut "Baccarat"
wait_until(function() return #sent(steps.JOIN) > joins end, "the join again", 20)
wait(1)
expect(steps.table_says "curGameStateType", 1)
wait_for_text_containing("Baccarat/Figures2/Own", "1")
shot "baccarat/rejoined-squeeze"
steps.wait_for_result()

-- The background while a chip lies on an area.
steps.wait_for_ready()
steps.wait_for_bets()
steps.bet(steps.BANKER, 2, 1)
wait_for_text("Baccarat/Figures1/Own", "10.0")
joins = #sent(steps.JOIN)
background(2)
wait_until(function() return #sent(steps.JOIN) > joins end, "the join again", 20)
wait(1)
wait_for_text("Baccarat/Figures1/Own", "10.0", 5)
shot "baccarat/rejoined-background"

-- Other shapes of screen.
screen(1024, 768)
wait(0.5)
shot "baccarat/betting-4x3"
screen(1600, 720)
wait(0.5)
shot "baccarat/betting-20x9"
screen(1334, 750)
steps.expect_way_on "back at the table at another shape"
