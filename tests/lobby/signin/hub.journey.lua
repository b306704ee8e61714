-- What the hub keeps and says when the gate speaks.
local steps = require "lobby.signin.steps"
local toast = steps.toast

sign_in_as_guest()
local hub, data, account = Hall.PublicProxy, Hall.HallData, Hall.AccountUtil

local function jackpots() return { data.SlotJackPot, data.SlotMiNiJackPot, data.SlotMeGaJackPot } end
local function ask_for(id)
  hub.sendGetBaseData { iUserID = id }
  wait(0.1)
end

ask_for(account.UserID)
expect(jackpots(), { 8888888000, 33333, 666666 })
push("gate", "SLOTO_JACKPOT_RES", { sttotalJackpot = { iLongValue = 5 } })
ask_for(sandbox.house_players()[1].id)
expect(jackpots(), { 5, 44444, 888888 }, "jackpots after somebody else's record")
expect(data.UserBaseData.iUserID, account.UserID)

-- A short record without the chips keeps the chips known, on the main page too.
local record, chips = data.UserBaseData, account.PlayerChips
local shown_chips = text "MainPage/Chips/Value"
assert(chips > 0)
push("gate", "MSGID_NEWSHORTDATA_RES",
     { iResultId = 10000, iUserID = account.UserID, szUserName = "Ann", szUserHead = "1" })
expect({ record.szUserName, account.PlayerChips, record.stUserChips.iLongValue }, { "Ann", chips, chips },
       "the record, patched in place")
wait(1)
expect(text "MainPage/Chips/Value", shown_chips)

push("gate", "MSGID_USERPAYINFO_RES", { iResultId = 10000 })
for _, case in ipairs { { 0.125, 12 }, { 0.375, 38 }, { 1e30, 38 } } do
  push("gate", "MSGID_PIGGLYBANKSTATE_RES", { fState = case[1] })
  expect(data.UserPayInfo.iUserSavingpotRatio, case[2])
end

-- A receipt is sent until there is a verdict on it, and takes the place of any new order meanwhile.
local VERIFY = "MSGID_RECHARGEVER_REQ"
drop_next(VERIFY, -1)
push("gate", "MSGID_RECHARGE_RES", { iresultId = 10000, szitemID = "3", szpayOrder = "order-17" })
Hall.SdkCallBack.Instance():ProvideContent("paid")
expect(wait_for_sent(VERIFY), { szpayOrder = "order-17", szpayReceipt = "paid" })
wait_for_sent(VERIFY, 6)
push("gate", "MSGID_RECHARGEVER_RES", "\xff\xff\xff")
hub.rechargeReq { iPayID = 4 }
expect(wait_for_sent(VERIFY, 1), { szpayReceipt = "paid" })
expect(#sent "MSGID_RECHARGE_REQ", 0)
push("gate", "MSGID_RECHARGEVER_RES", { iresultId = 10001 })
steps.dialog "order-17"
tap "OperaPopUp/Ok"
hub.rechargeVerReq()
wait(0.1)
expect(#sent(VERIFY), 3)

-- The wheel's lists keep the twenty newest, and give one up only for another.
local wins = {}
for time = 1, 25 do wins[time] = { iTime = time } end
push("gate", "MSGID_TURNTABLE_GETFREECOUNT", { iUserBigWinRecordArray = { iUserRecord = wins } })
local function big_wins() return { #hub.bigRewardData, hub.bigRewardData[1].iTime, hub.bigRewardData[20].iTime } end
expect(big_wins(), { 20, 25, 6 })
push("gate", "MSGID_TURNTABLE_PUSH_BIG_REWARD", { iUserRecord = { iTime = 0 } })
expect(big_wins(), { 20, 25, 6 })
push("gate", "MSGID_TURNTABLE_PUSH_BIG_REWARD", { iUserRecord = { iTime = 99 } })
expect(big_wins(), { 20, 7, 99 })

for _, case in ipairs {
  { "MSGID_REDEEM_CODE", { iRet = 10053 }, "used that code" },
  { "MSGID_WEXIN_RECHARGE_RES", { iresultId = 1 }, "WeChat order" },
  { "MSGID_GET_FREECHIPS_RES", { iResultId = 424242 }, "424242" },
  { "MSGID_FRIEND_SENDCHIPS_RES", { iResultId = 10039 }, "Error number: 10039" },
  { "MSGID_MODIFY_PASSWORD", { ret = 10047 }, "old password" },
} do
  push("gate", case[1], case[2])
  toast(case[3])
end

-- A second notice starts the popup's two seconds anew.
push("gate", "MSGID_UPPERORLOWERCHIPS", { number = 1250000 })
expect(texts "MyUpperOrLpwerChips", { "Chips in", "1,250.00" })
steps.look "score"
wait(0.6)
push("gate", "MSGID_UPPERORLOWERCHIPS", { number = -5000 })
wait(1.8)
expect(texts "MyUpperOrLpwerChips", { "Chips out", "-5.00" })
wait_for_gone("MyUpperOrLpwerChips", 0.4)

push("gate", "MSGID_BROADCAST_RES", { szMsg = "<name param=Ann,high,rich> wins" })
expect(data.marqueeMsgList, {}, "the marquee after a broken name tag")

-- No handler trips over an empty or an unreadable body. Those that end or renew the session are tried elsewhere.
for _, id in ipairs { 4, 12, 14, 16, 17, 18, 32, 34, 36, 41, 42, 44, 46, 49, 50, 55, 60, 61, 62, 72, 74, 78, 80, 82, 84,
                      86, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 703, 704, 706, 1202, 1204, 1212, 1220, 1240, 1261,
                      1262, 1263, 1271, 1276, 1279, 1288, 1289, 1290, 1291, 1402, 4005, 8010, 9004, 9007, 9008, 9010,
                      9011, 9016, 9018, 33001, 33002, 33003, 33004, 33005, 33006, 33007 } do
  push("gate", id, "")
  push("gate", id, "\xff\xff\xff")
end
expect(data.UserBaseData.iUserID, account.UserID)
