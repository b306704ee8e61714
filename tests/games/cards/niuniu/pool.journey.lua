-- The table around the bets: a win from the prize pool with its popup, counted once in the chips, the
-- pool's panel with its last winner, the areas' record on the strip and in its panel, the players without a
-- seat, and a seated player's line of chat over his seat.
local steps = require "games.cards.niuniu.steps"

-- Area 2 holds four kings against the banker's nothing: it pays five times and a tenth of the pool.
local before = steps.enter { hands = { steps.NO_BULL, steps.NO_BULL, steps.FOUR_KINGS, steps.NO_BULL, steps.NO_BULL } }
sandbox.niuniu { pool = 40000000 }
steps.bet(2, 2)
wait_for_text("Niuniu/Area2/Mine", "10.0")
wait_for("NiuniuBigWin/Card/Amount", 30)
wait(2.5)
shot "cards/niuniu/pool-win"
wait_for_gone("NiuniuBigWin", 10)
steps.wait_for_balance()
steps.expect_wallet()
local won = sandbox.account {}.chips - before
expect(won > 50000, true, "the pool's share on top of the five times")

-- The balance lies over the table and takes every tap, the pool's button's too, until it is closed. Opening
-- the pool's panel then asks again; the win is not counted a second time.
expect(touchable "Niuniu/Pool", nil)
tap "Niuniu/Balance/Close"
tap "Niuniu/Pool"
wait_for_text_containing("Niuniu/PoolInfo/Card/Body/LastWinner/Won", "Last win", 10)
wait(0.5)
-- The panel's pool is the counter's figure, in the counter's form, and the last win is in that form too.
expect(text "Niuniu/PoolInfo/Card/Body/Pool/Value", text "Niuniu/Pool/Count")
expect(text "Niuniu/PoolInfo/Card/Body/LastWinner/Won":match "[%d.,]+$":find "," == nil, true)
shot "cards/niuniu/pool-panel"
tap "Niuniu/PoolInfo/Card/Close"
steps.expect_wallet()

-- The record: each area's newest results on its strip, and the whole record in the panel.
steps.wait_for_betting()
wait_for("Niuniu/Area2/Trend/Result1", 5)
tap "Niuniu/Rail/OpenTrend"
wait_for("Niuniu/Trend/Card/Body/Row2/Cell1", 5)
wait(0.5)
shot "cards/niuniu/trend"
tap "Niuniu/Trend/Card/Close"

-- The players without a seat, and chat from a seat and from the standing players.
tap "Niuniu/Standing/NoSeat"
wait_for("Niuniu/Standing/UnSit/List", 5)
wait(0.5)
shot "cards/niuniu/standing"
tap "Niuniu/Standing/UnSit/Close"
push("BaiRenNiuNiu", "MSGID_BJL_ROOM_MSG_RES", { iResultId = 10000, iUsrId = 900001, iMsgFormat = 1, szMsg = "Bull or bust!" })
wait_for "Niuniu/Seats/Seat1/ChatItem/=Bull or bust!"
push("BaiRenNiuNiu", "MSGID_BJL_ROOM_MSG_RES", { iResultId = 10000, iUsrId = 12345, iMsgFormat = 1, szMsg = "Hello table" })
wait_for "Niuniu/TableBubble/=Hello table"
wait(0.5)
-- The bubbles leave the banker's button, the countdown badge and the pool in sight, and the seat's own name
-- and chips.
for _, part in ipairs { "OpenQueue", "Phase", "Pool" } do
  expect_apart("Niuniu", "Seats/Seat1/ChatItem", part)
  expect_apart("Niuniu", "TableBubble", part)
end
expect_apart("Niuniu", "Seats/Seat1/ChatItem", "Seats/Seat1/Plate/Pill")
expect_apart("Niuniu", "Seats/Seat1/ChatItem", "Seats/Seat1/Name")
shot "cards/niuniu/chat"
