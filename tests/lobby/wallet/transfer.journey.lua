-- Chips to another player: presets, the terms, the safe-box password and its memory, the history, a friend's
-- transfer, and the banner of a transfer received.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function typed(path) return field(path, "InputField", "text") end

sign_in_as_guest()
local me = sandbox.account { chips = 20000 * 1000 }
steps.refresh()
local house = sandbox.house_players()[1]
sandbox.safe_box { password = "abc123" }
open_more "NewSendChips"
wait_for "NewSendChips/Receiver"

-- Presets follow the VIP level; more than the balance becomes the balance.
tap "NewSendChips/btn_50/Preset"
expect(typed "NewSendChips/ChipNum", "10500000")
wait_for "NewSendChips/btn_50/Chosen"
type_into("NewSendChips/ChipNum", "99999999999999999999")
expect(typed "NewSendChips/ChipNum", "20000000")
expect(text "NewSendChips/InWords", "20,000,000")
tap "NewSendChips/Clear"
expect(typed "NewSendChips/ChipNum", "")
-- The table's presets, for the Lua side's lists, fill the field too.
expect(in_client "return #Hall.SendChipDataMgr.getInstance():InfoList()", 4)
in_client "Hall.SendChipProxy.SendChangeSendChipNum(5000000)"
expect(typed "NewSendChips/ChipNum", "5000000")
tap "NewSendChips/Clear"

-- The yuan field at the exchange rate, within the balance.
tap "NewSendChips/Yuan_btn_100/Yuan"
wait_until(function() return typed "NewSendChips/ChipNum" ~= "" end, "an amount from the yuan")
local rate = tonumber(in_client "return Hall.GlobalVariable.RateOfExchange")
expect(typed "NewSendChips/ChipNum", tostring(100 * rate))
look "transfer"

tap "NewSendChips/Send"
toast "enter your account"
type_into("NewSendChips/Receiver", tostring(house.id))
type_into("NewSendChips/ChipNum", "500")
tap "NewSendChips/Send"
wait_for "NewSendChips/Box"
-- Below VIP 14 and no manager: the terms say so and there is nothing to confirm.
wait_for_text_containing("NewSendChips/Box/Terms", "VIP 14")
assert(not shown "NewSendChips/Box/Confirm")
wait_for_text_containing("NewSendChips/Box/Name", house.name)
tap "NewSendChips/Box/BoxCancel"

sandbox.transfer_terms { manager = true }
tap "NewSendChips/Send"
wait_for "NewSendChips/Box/Confirm"
look "transfer-box"
tap "NewSendChips/Box/Confirm"
toast "enter a password"
type_into("NewSendChips/Box/Password", "wrong1")
tap "NewSendChips/Box/Confirm"
toast "password is wrong"
expect(#(in_client "return Hall.GlobalVariable.scRecordData.dataList"), 0)
type_into("NewSendChips/Box/Password", "abc123")
tap "NewSendChips/Box/Confirm"
toast "on their way"
wait_for_gone "NewSendChips"
expect(last "MSGID_CHIPS_TRADE_REQ", { iPlayerID = me.id, iFriendID = house.id, iChipsCount = 500,
                                       stBankPassWord = "abc123" })
steps.main_page_agrees()

-- The password is remembered for the next transfer, and the history shows both.
open_more "NewSendChips"
type_into("NewSendChips/Receiver", tostring(house.id))
type_into("NewSendChips/ChipNum", "1500")
tap "NewSendChips/Send"
wait_for "NewSendChips/Box/Confirm"
assert(not shown "NewSendChips/Box/Password")
tap "NewSendChips/Box/Confirm"
toast "on their way"
expect(last "MSGID_CHIPS_TRADE_REQ", { iChipsCount = 1500, stBankPassWord = "abc123" })
open_more "NewSendChips"
tap "NewSendChips/OpenRecord"
wait_for "Records/Record2"
expect(text "Records/Record1/txt_sendId", tostring(me.id))
expect(text "Records/Record1/txt_tarId", tostring(house.id))
expect(text "Records/Record2/txt_Num", "1,500")
expect(text "Records/Pager/Page", "1")
look "transfer-records"
tap "Records/Close"

-- A changed safe-box password is not sent again in the dark.
sandbox.safe_box { password = "new123" }
type_into("NewSendChips/Receiver", tostring(house.id))
type_into("NewSendChips/ChipNum", "100")
tap "NewSendChips/Send"
tap "NewSendChips/Box/Confirm"
toast "password is wrong"
wait_for "NewSendChips/Box/Password"
tap "NewSendChips/Box/BoxCancel"
tap "NewSendChips/Cancel"
wait_for_gone "NewSendChips"

-- A guest is turned away by the profile's send-chips button (which the profile keeps hidden; shown here).
tap "MainPage/Friends"
tap "MyFriendItem0"
wait_for_text_containing("PlayerInfo/Card/Name", field("Friend/MyFriendItem0", "FriendItemUI", "UserNickName"))
find("PlayerInfo"):Find("Main/Trade"):SetActive(true)
tap "PlayerInfo/Trade"
toast "Guests cannot do this"
expect(shown "Sendchips", false)
tap "PlayerInfo/Close"
wait_for_gone "PopupRoot/PlayerInfo"
tap "Friend/Close"
wait_for_gone "Friend"

-- A friend's transfer: the minimum and the fee come from the server.
sandbox.transfer_terms { manager = false, minimum = 0, fee = 2 }
in_client(([[Hall.UIManager.Show("Sendchips", Hall.FriendTradeInfo { friendID = %d, friendName = %q })]])
  :format(house.id, house.name))
wait_for_text_containing("Sendchips/Title", house.name)
wait_for_text_containing("Sendchips/Minimum", "least you can send is 1")
type_into("Sendchips/Amount", "2525")
wait_for_text_containing("Sendchips/Fee", "50.5")
look "friend-transfer"
tap "Sendchips/Send"
toast "on their way"
expect(last "MSGID_CHIPS_TRADE_REQ", { iFriendID = house.id, iChipsCount = 2525 })
steps.main_page_agrees()

-- Three transfers received: one banner at a time, each until it is tapped.
for _ = 1, 3 do push("gate", "MSGID_RECIEVE_TRADECHIPS_RES", { szFriendnickname = "Ada", iTradeChips = 1999 }) end
wait_for_text_containing("RecieveTradeChips/Notice", "sent you chips: 1.")
wait(0.5)
look "transfer-received"
for left = 2, 0, -1 do
  tap "RecieveTradeChips/Plate"
  if left > 0 then
    wait(0.6)
    wait_for "RecieveTradeChips/Plate"
  end
end
wait_for_gone "RecieveTradeChips/Plate"

-- A notice of no chips tells of no gift: it is left out, and logged.
for _, chips in ipairs { -5000, 0 } do
  push("gate", "MSGID_RECIEVE_TRADECHIPS_RES", { szFriendnickname = "Ada", iTradeChips = chips })
end
wait(1)
expect(shown "RecieveTradeChips/Plate", false)
expect(#logged "A received transfer of no chips", 2)
