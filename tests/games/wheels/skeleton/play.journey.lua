-- The skeleton wheel, which a new wheel game starts from: in as the lobby would take a player, a bet, its draw
-- and win, the chips that the sandbox holds, and the way back.
local steps = require "games.wheels.steps"

sign_in_as_guest()
local port = sandbox.skeleton_wheel {}.port
enter_skeleton("Game_SkeletonWheel", { "skeletonwheelres" }, port)
expect(wait_for_sent "MSGID_JSSK_JOIN_ROOM", { iRoomTypeId = 200009 })
steps.wait_for_betting "SkeletonWheelWindow"
steps.expect_chips_of_the_sandbox "SkeletonWheelWindow"

tap "TableChipsPanel/3"
wait_for_text("MyBetPanel/3/Mynum", "100")
steps.expect_chips_of_the_sandbox "SkeletonWheelWindow"
shot "wheels/skeleton-betting"

sandbox.skeleton_wheel { results = { 3 } }
wait_for("IsTheLotteryPanel/Drawing", 30)
wait_for("IsTheLotteryPanel/Drawn", 15)
shot "wheels/skeleton-drawn"
wait_for("ResultPanel/WinAnim", 10)
wait(1)
-- Area 3 pays twelve times the stake.
expect(text "WinResult", "1200")
shot "wheels/skeleton-win"
steps.wait_for_betting "SkeletonWheelWindow"
-- The board's newest round is the one just drawn.
wait_for "TotalBetPanel/Up1"
steps.expect_chips_of_the_sandbox "SkeletonWheelWindow"

tap "SkeletonWheelWindow/returnBtn"
wait_for_lobby()
