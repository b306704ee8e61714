-- What the gem-drop game does with replies that it cannot play as they come: steppers and start before the room
-- data, a room data that no request waits for and a second join's with shorter lists, another player's chips, and
-- a round whose matches end without the end of their step and whose columns have nothing to refill with. What
-- cannot be (a level, a gem or a jar that no machine holds) is the arcade journey `impossible`'s.
local steps = require "games.arcade.lhdb.steps"
local START = "MSGID_LHDBR_GAME_START"

-- No room data yet: nothing to stake, so nothing moves and nothing is sent.
drop_next "MSGID_LHDBR_GET_ROOM_DATA"
sign_in_as_guest()
sandbox.account { chips = 500 * 1000 }
enter_game "Lhdb"
wait_for("LhdbWindow/BottomView", 30)
wait_for_sent "MSGID_LHDBR_GET_ROOM_DATA"
tap "Lines/Up"
tap "Bet/Up"
tap "BottomView/Start"
wait(0.5)
expect(text "Lines/Value", "0")
expect(#sent(START), 0)
cut "Lhdb"
steps.wait_for_room(500)

-- A room data that no request waits for changes nothing; the room data of a second join keeps the bets where
-- they were, as far as its lists reach, and shows them.
steps.set("Lines", 5)
steps.set("Bet", 20)
local SHORTER = { rank = 1, zhuShus = { 1, 2 }, danZhuDianShus = { 1000, 2000, 5000 }, drill = 0, pointNumber = 0,
                  jackpot = 0 }
push("Lhdb", "MSGID_LHDBR_GET_ROOM_DATA", SHORTER)
expect(text "Lines/Value", "5")
expect(text "Bet/Value", "20")
local rooms = told "MSGID_LHDBR_GET_ROOM_DATA"
reply_next("MSGID_LHDBR_GET_ROOM_DATA", "MSGID_LHDBR_GET_ROOM_DATA", SHORTER)
cut "Lhdb"
wait_until(function() return told "MSGID_LHDBR_GET_ROOM_DATA" > rooms end, "the second join's room", 15)
frames(2)
expect(text "Lines/Value", "2")
expect(text "Bet/Value", "5")
expect(steps.field "curZhuShuIndex", 1)
expect(steps.field "curDanZhuIndex", 2)
expect(#find_all "DrillHeads/Head*", 2)

-- Another player's chips are not shown.
push("gate", "MSGID_NEWSHORTDATA_RES", { iResultId = 10000, iUserID = 999, stUserChips = { iLongValue = 777000 } })
expect(text "Total/Value", "500")

-- One match that never says its step is over, on a board without waiting rows: the bottom row goes, the rest
-- falls, the top row stays empty, and the round ends with the reply's figures.
local board = {}
for i = 1, 16 do board[i] = { data = i <= 4 and 5 or (i % 4) + 1, iID = i } end
reply_next(START, START, { iret = 10000, level = 1, drill = 0, totalWin = 2000, pointNumber = 4000, totalPointNum = 123000,
                           result = board, otherResult = {},
                           winResult = { { win = 2000, element = 5, continuty = { 1, 2, 3, 4 }, iReset = false } } })
steps.start()
wait(4.5)
expect(steps.field "gems", 12)
shot "lhdb/unfilled"
steps.wait_for_end()
expect(text "Total/Value", "123")
expect(text "Points/Value", "4")
expect(steps.usable "BottomView/Start", true)
