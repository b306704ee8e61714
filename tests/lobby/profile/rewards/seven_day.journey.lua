-- The seven-day activity: the red packets, the wheel that stops on the gate's sector, and refusals.
local steps = require "lobby.profile.ranks.steps"
local look, toast = steps.look, steps.toast

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/SevenDay"
wait_for_text("SevenDayWindow/Packet3/State", "50/100")
expect(text "SevenDayWindow/Packet1/State", "Collected")
expect(shown "SevenDayWindow/Packet1/Cover", true)
expect(text "SevenDayWindow/Packet4/State", "Tomorrow")
expect(text "SevenDayWindow/Packet6/State", "Day 6")
expect(text "SevenDayWindow/Packet6/Amount", "60 chips")
expect(text "SevenDayWindow/Sector1/Prize", "10")
expect(text "SevenDayWindow/Spin/Times", "x2")
expect(math.abs(field("SevenDayWindow/Days/Fill", "Sprite", "fillAmount") - 0.284) < 1e-6, true)
look "seven-day"

-- Short of turnover: told how much is missing, nothing sent.
tap "SevenDayWindow/Packet3/Packet"
toast "Play 50 more to open the red packet."
expect(#sent "MSGID_SevenDay_HongBao_REQ", 0)

-- The pointer stops over the sector that the gate names.
reply_next("MSGID_SevenDay_ROTATE_REQ", "MSGID_SevenDay_ROTATE_RES", { iTimes = 1, iChip = 100, iSuccess = 10000,
  iChipIndex = 2 })
tap "SevenDayWindow/Spin"
wait_for("SevenDayWindow/RewardPanel/RewardsShow/Label", 5)
expect(text "SevenDayWindow/RewardPanel/RewardsShow/Label", "x100")
expect(shown "SevenDayWindow/Win3", true)
expect(text "SevenDayWindow/Spin/Times", "x1")
look "seven-day-prize"
tap "SevenDayWindow/RewardOk"

-- A refused spin is told, and the wheel may be tried again.
reply_next("MSGID_SevenDay_ROTATE_REQ", "MSGID_SevenDay_ROTATE_RES", { iTimes = 1, iChip = 0, iSuccess = 10001,
  iChipIndex = 0 })
tap "SevenDayWindow/Spin"
toast "did not work"
for left = 1, 0, -1 do
  tap "SevenDayWindow/Spin"
  wait_for("SevenDayWindow/RewardPanel/RewardsShow/Label", 5)
  expect(text "SevenDayWindow/Spin/Times", "x" .. left)
  tap "SevenDayWindow/RewardOk"
end
-- No spins are left.
tap "SevenDayWindow/Spin"
wait(1)
expect(#sent "MSGID_SevenDay_ROTATE_REQ", 4)

-- With the turnover made, today's packet opens.
tap "SevenDayWindow/Close"
wait_for_gone "SevenDayWindow/Packet1"
sandbox.seven_day { turnover = 150 }
tap "MainPage/SevenDay"
wait_for_text("SevenDayWindow/Packet3/State", "100/100")
tap "SevenDayWindow/Packet3/Packet"
wait_for_text("SevenDayWindow/RewardPanel/RewardsShow/Label", "x30")
expect(text "SevenDayWindow/Packet3/State", "Collected")
tap "SevenDayWindow/RewardOk"
tap "SevenDayWindow/Packet3/Packet"
expect(#sent "MSGID_SevenDay_HongBao_REQ", 1)
tap "SevenDayWindow/Close"
wait_for_gone "SevenDayWindow/Packet1"

-- In Chinese the packets and the wheel read in Chinese.
steps.switch_language(40)
tap "MainPage/SevenDay"
wait_for_text("SevenDayWindow/Packet1/State", "已领取")
expect(text "SevenDayWindow/Packet4/State", "明天")
expect(text "SevenDayWindow/Packet6/State", "第6天")
expect(text "SevenDayWindow/Packet6/Amount", "60币")
expect(text "SevenDayWindow/Sector1/Prize", "10币")
look "zh-seven-day"
tap "SevenDayWindow/Close"
wait_for_gone "SevenDayWindow/Packet1"
steps.switch_language(10)

-- The activity's poster leads to the events board.
tap "MainPage/More"
tap "MoreMenu/SevenDayLoginWindow"
wait_for "SevenDayLoginWindow/Poster"
expect(text "SevenDayLoginWindow/Poster/Headline", "7 DAYS")
look "seven-day-poster"
tap "SevenDayLoginWindow/Buy"
wait_for_gone "SevenDayLoginWindow/Poster"
wait_for "EventsWindow"
tap "EventsWindow/Close"
wait_for_gone "EventsWindow"

-- Closed, the poster offers the first purchase in its place, with the pack's picture.
tap "MainPage/More"
tap "MoreMenu/SevenDayLoginWindow"
tap "SevenDayLoginWindow/Close"
wait_for "FirstRecharge/Picture"
look "first-purchase"
tap "FirstRecharge/Close"
wait_for_gone "FirstRecharge"
