-- The login streak's gift: it opens by itself when one is due, marks the days claimed, and takes today's.
local steps = require "lobby.profile.ranks.steps"
local look, last, toast = steps.look, steps.last, steps.toast

sign_in_as_guest()
local me = sandbox.account {}
expect(shown "ContinuslLog/Day3", false)
-- The gift is announced on arrival.
sandbox.login_streak { day = 3 }
restart()
sign_in_as_guest()
wait_for "ContinuslLog/Day3"
for day = 1, 2 do expect(field("ContinuslLog/Day" .. day .. "/Mark", "Sprite", "spriteName"), "frame_daygifts_already") end
expect(shown "ContinuslLog/Day4/Mark", false)
expect(text "ContinuslLog/Day3/Amount", "3,000.00 chips")
expect(text "ContinuslLog/Day3/Day/Word", "Day 3")
look "login-gifts"
steps.switch_language(40)
wait_for_text("ContinuslLog/Day3/Amount", "3,000.00金币")
expect(text "ContinuslLog/Day3/Day/Word", "第3天")
look "zh-login-gifts"
steps.switch_language(10)

-- Another day's cell only says so, at most once in a second and a half.
tap "ContinuslLog/Day5"
toast "on that day"
expect(#sent "MSGID_CONTINUSREWARD_REQ", 0)

-- A refused claim is told; the streak stays, and the cell can be tapped again.
reply_next("MSGID_CONTINUSREWARD_REQ", "MSGID_CONTINUSREWARD_RES", { iResultId = 10001, iDaysIndex = 3 })
tap "ContinuslLog/Day3"
toast "did not work"
expect(in_client "return Hall.HallData.ContinusLoginDay", 3)
expect(shown "ContinuslLog/Day3/Mark", false)

tap "ContinuslLog/Day3"
-- A second tap before the answer sends nothing more.
tap "ContinuslLog/Day3"
wait_for_text_containing("OperaAlert", "You collected 3,000.00 chips")
expect(#sent "MSGID_CONTINUSREWARD_REQ", 2)
expect(last "MSGID_CONTINUSREWARD_REQ", { iUserID = me.id, iDaysIndex = 3, iChipsCount = 3000000 })
expect(field("ContinuslLog/Day3/Mark", "Sprite", "spriteName"), "frame_daygifts_todayalready")
expect(sandbox.account {}.chips, me.chips + 3000 * 1000)
-- It closes by itself, and then offers nothing until the next streak.
wait_for_gone("ContinuslLog/Day3", 3)
expect(in_client "return Hall.HallData.ContinusLoginDay", 0)
tap "MainPage/More"
tap "MoreMenu/ContinuslLog"
wait_for "ContinuslLog/Day1"
expect(shown "ContinuslLog/Day1/Mark", false)
tap "ContinuslLog/Close"
