-- From the lobby through rounds of the wheel: every bet control, a refusal, special results, a join during the
-- draw, a cut connection and leaving.
local steps = require "games.wheels.steps"
local BET = "MSGID_JSSK_OWN_BET"

sign_in_as_guest()
enter_game "Arcade"
expect(wait_for_sent "MSGID_JSSK_JOIN_ROOM", { iRoomTypeId = 200002 })
steps.wait_for_betting "JsskWindow"
steps.expect_chips_of_the_sandbox "JsskWindow"
-- The top row's parts keep apart.
expect_apart("JsskWindow", "Standing/NoSeat", "TopAreaDataPanel/Plate")
expect_apart("JsskWindow", "Standing/NoSeat", "ChatPanel/chatBtn")

-- A tap stakes the chip shown, and the label follows the server's reply.
expect(text "JsskWindow/BetChangeBtn/num", "1000")
tap "TableChipsPanel/3"
expect(wait_for_sent(BET), { betData = { { areaId = 3, data = 1000000 } } })
wait_for_text("MyBetPanel/3/Mynum", "1000")
steps.expect_chips_of_the_sandbox "JsskWindow"
tap "JsskWindow/BetChangeBtn"
wait_for_text("JsskWindow/BetChangeBtn/num", "5000")
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "5000")
shot "wheels/jssk-betting"

-- A double shows twice the stake; confirming places what is still missing.
tap "JsskWindow/DoubleBtn"
wait_for_text("MyBetPanel/3/Mynum", "2000")
expect(text "MyBetPanel/7/Mynum", "10000")
local before = #sent(BET)
tap "JsskWindow/SureBtn"
wait_until(function() return #sent(BET) > before end, "the confirmed double")
expect(sent(BET)[#sent(BET)], { betData = { { areaId = 3, data = 1000000 }, { areaId = 7, data = 5000000 } } })
wait_for_text("MyBetPanel/7/Mynum", "10000")
steps.expect_chips_of_the_sandbox "JsskWindow"

-- The area's limit is the client's first refusal; the server's own refusal changes nothing.
tap "JsskWindow/BetChangeBtn"
wait_for_text("JsskWindow/BetChangeBtn/num", "10000")
tap "TableChipsPanel/7"
wait_for_text("MyBetPanel/7/Mynum", "20000")
tap "TableChipsPanel/7"
steps.wait_for_toast "The current regional betting limit has been exceeded"
reply_next(BET, BET, { iRet = 10001 })
tap "TableChipsPanel/1"
wait(0.5)
expect(text "MyBetPanel/1/Mynum", "0")

-- The players without a seat, and an exit that the server refuses while the round holds bets.
tap "JsskWindow/NoSeat"
wait_for "UnSit/List/Player"
wait(2)
expect(text "UnSit/Count", "Players without a seat: " .. count "UnSit/List/Player")
-- The list shows whole chips, as the player's plate does: the own row reads what the plate reads.
local own
for _, row in ipairs(find_all "UnSit/List/Player") do
  local name, chips = table.unpack(texts(row))
  if name == text "JsskWindow/Me/Name" then own = chips end
  expect(chips:find(".", 1, true) == nil, true, name .. "'s chips " .. chips)
end
expect(own, text "JsskWindow/Me/Chips")
shot "wheels/jssk-standing"
tap "UnSit/Close"
tap "JsskWindow/returnBtn"
steps.wait_for_toast "Your bets are in this round: you can leave once it has been drawn"
expect(scene(), "Game_Jssk")

-- The draw: a special area beside area 7 lights its lamp, and the light rests on one of 7's icons.
sandbox.jssk { results = { 7, 4 }, left = true }
wait_for "IsTheLotteryPanel/Turntable"
wait(1)
shot "wheels/jssk-wheel"
wait_for("IsTheLotteryPanel/AnimPanel/circle", 30)
steps.expect_light_on(7, true)
shot "wheels/jssk-wheel-rests"
-- A single win plays its area's clip in the frame.
wait_for("IsTheLotteryPanel/VideoPanel/Video", 10)
wait(0.5)
shot "wheels/jssk-win-clip"
wait_for("ResultPanel/WinAnim", 30)
local lit = now()
wait(1)
-- The drawn areas stand out of the dimmed board.
expect(shown "MyBetPanel/7/Mark", true)
expect(shown "MyBetPanel/4/Mark", true)
expect(shown "MyBetPanel/12/Mark", false)
steps.expect_result_clear "JsskWindow"
shot "wheels/jssk-win"
-- They stay lit for a few seconds before the next board.
wait_until(function() return not shown "ResultPanel/WinAnim" end, "the next board", 30)
expect(now() - lit >= 3, true, ("the result screen for %.1f s"):format(now() - lit))
steps.wait_for_betting "JsskWindow"
steps.expect_chips_of_the_sandbox "JsskWindow"

-- Repeat places last round's bets at once; clear takes them back.
tap "JsskWindow/ContinueBtn"
wait_for_text("MyBetPanel/7/Mynum", "20000")
tap "JsskWindow/ContinueBtn"
steps.wait_for_toast "Bet has been placed and cannot be renewed"
tap "JsskWindow/ResetBtn"
wait_for_text("MyBetPanel/7/Mynum", "0")
steps.expect_chips_of_the_sandbox "JsskWindow"

-- Auto: the button follows the count, and every new round re-sends last round's bets.
tap "TableChipsPanel/0"
wait_for_text("MyBetPanel/0/Mynum", "10000")
tap "JsskWindow/AutoChoice"
tap "AutoPanel/10"
wait_for "AutoBtn/FG"
-- A double left unconfirmed when betting closes: the table shows what the server holds, and the controls come
-- back with the next round.
tap "JsskWindow/DoubleBtn"
wait_for_text("MyBetPanel/0/Mynum", "20000")
sandbox.jssk { results = { 100 } }
wait_for("IsTheLotteryPanel/Turntable", 30)
-- The stakes are out of sight while the wheel turns, and come back with the server's figure.
wait_for_text("MyBetPanel/0/Mynum", "10000")
expect(shown "JsskWindow/AutoBtn", false)
wait_for("ResultPanel/LoseAnim", 40)
wait(1)
steps.expect_result_clear "JsskWindow"
shot "wheels/jssk-house-takes-all"
steps.wait_for_betting "JsskWindow"
wait_for_text("MyBetPanel/0/Mynum", "10000")
expect(field("JsskWindow/DoubleBtn", "UITextureTab", "isOn"), true)
tap "JsskWindow/AutoBtn/FG"
wait_for "AutoBtn/BG"

-- A connection cut during the draw of a round without a stake joins again and waits for the next round.
wait_for_gone("TableChipsPanel", 30)
steps.wait_for_betting "JsskWindow"
wait_for("IsTheLotteryPanel/Turntable", 30)
cut "Arcade"
wait_until(function() return #sent "MSGID_JSSK_JOIN_ROOM" >= 2 end, "the join after the cut")
wait_for "JsskWindow/WaitNextPanel"
-- Its badge counts down to the next round.
wait_for "JsskWindow/WaitNextPanel/TimePanel/Time"
shot "wheels/jssk-waiting"
steps.wait_for_betting "JsskWindow"
steps.expect_chips_of_the_sandbox "JsskWindow"

-- Leaving.
tap "JsskWindow/returnBtn"
wait_for_scene "Lobby_Scene"
