-- Reading, collecting, deleting and taking back mail.
local steps = require "lobby.social.steps"
local toast, look, last, dot = steps.toast, steps.look, steps.last, steps.dot
local READ, DELETE = 1, 3
local CHIPS, HORNS = 1, 2

local function records() return in_client "return Hall.GlobalVariable.scRecordData.dataList" end

local function rows(count)
  wait_until(function() return #find_all "Emails/EmailItem*" == count end, count .. " mails")
end

-- It is the newest, and so the first row.
local function reopen_with(mail)
  tap "Emails/Close"
  wait(1)
  local id = sandbox.mail(mail)
  tap "MainPage/Mail"
  wait_for_text("EmailItem0/Preview", mail.szmailContent)
  return id
end

sign_in_as_guest()
local me = sandbox.account {}
dot("MainPage/Mail/Point", true)
tap "MainPage/Mail"
rows(3)
look "mail"

tap "EmailItem2/Preview"
wait_for_text_containing("Detail/Letter", "at any time.")
expect(last(1229), { iPlayerID = me.id, iOperateType = READ })
look "mail-letter"
tap_at(20, 20)
wait_for_gone "Emails/Detail"

-- A gift from the hall is no transfer.
reply_next(1229, 1230, { iResultId = 10023 })
tap "EmailItem0/Collect"
toast "time"
tap "EmailItem0/Collect"
wait_for "GetChip"
expect(sandbox.account {}.chips, me.chips + 2000 * 1000)
expect(#records(), 0)
wait_for_gone "GetChip"
-- The balance in the top bar follows.
wait_for_text("MainPage/Chips/Value", "102,000.00", 5)
dot("MainPage/Mail/Point", true)
tap "EmailItem1/Collect"
dot("MainPage/Mail/Point", false)

push("gate", 1228, { iResultId = 10023 })
toast "time"
rows(3)
for left = 2, 0, -1 do
  tap "EmailItem0/Delete"
  rows(left)
end
wait_for "Emails/Empty"
look "mail-empty"

-- Deleting what was never collected asks first, and shows no reward.
reopen_with { szmailContent = "[ff0000]Chips", iAttachType = CHIPS, iAttachCounts = 5000 }
tap "EmailItem0/Delete"
tap "OperaPopUp/=Cancel"
rows(1)
tap "EmailItem0/Delete"
tap "OperaPopUp/=OK"
rows(0)
expect(shown "GetChip", false)

reopen_with { szmailContent = "Horns", iAttachType = HORNS, iAttachCounts = 3 }
tap "EmailItem0/Collect"
toast "3 horns"

local transfer = reopen_with { szmailContent = "From Marco", isendId = 900002, iAttachType = CHIPS,
  iAttachCounts = 7000 }
tap "EmailItem0/Collect"
wait_for "GetChip"
wait_for_gone "GetChip"
local record = records()[1]
expect({ record.sendId, record.tarId, record.num, record.emailId }, { 900002, me.id, 7000, transfer })

-- Only a chip merchant can take a transfer back, which also removes its record.
reopen_with { szmailContent = "To Marco", iIsTrade = 1 }
expect(shown "EmailItem0/Cancel", false)
sandbox.account { vip = 14 }
in_client "Hall.PublicProxy.sendShortDataReq()"
reopen_with { szmailContent = "To Ruby", iIsTrade = 1 }
tap "EmailItem0/Cancel"
toast "no longer"
rows(4)
-- Taking a transfer back also forgets the notices of transfers that wait to be announced.
local function waiting() return #in_client "return Hall.RecieveTradeChipsUtil.RecieveList" end
push("gate", 1279, { szFriendnickname = "Marco", iTradeChips = 7000 })
push("gate", 1279, { szFriendnickname = "Ruby", iTradeChips = 1999 })
wait_until(function() return waiting() == 2 end, "two notices")
local second = "return Hall.RecieveTradeChipsUtil.RecieveList[2]."
expect({ in_client(second .. "user_name"), in_client(second .. "chips_count") }, { "Ruby", 1999 })
push("gate", 1286, { ret = 10000, mailId = transfer })
toast "has been cancelled"
rows(3)
expect({ #records(), waiting() }, { 0, 0 })

-- Each unit of the time left, at its edges.
local function show_left(seconds)
  push("gate", 1228, { astEmailDataList = { { imailId = 77, iLastTime = seconds,
    szmailDate = "2026-06-15T12:00:00Z" } } })
end
for seconds, words in pairs { [86401] = "1 d", [86400] = "24 h", [3601] = "1 h", [3600] = "60 min", [61] = "1 min",
                              [60] = "60 s" } do
  show_left(3)
  wait_for_text("EmailItem0/TimeLeft", "2 s left")
  show_left(seconds)
  expect(text "EmailItem0/TimeLeft", words .. " left")
end
expect(text "EmailItem0/Date", "2026-06-15 12:00:00 ")

-- An expired mail asks once to be deleted, however long the answer takes.
drop_next(1229, -1)
local before = #sent(1229)
show_left(1)
wait(5)
expect(#sent(1229), before + 1)
expect(last(1229), { iMailID = 77, iOperateType = DELETE })
