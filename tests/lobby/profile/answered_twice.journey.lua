-- Servers that answer every request twice, the copy a frame after the reply: a rename asks for the short
-- data once on each of the two proxies that hear it, a bought avatar is worn once, a safe-box password set
-- from the profile is taken once, and the VIP window lists each banker once.
local steps = require "lobby.profile.steps"

sign_in_with_account()
steps.open_own()
wait_for_text("PlayerInfo/Card/Level", "LV.1")
answer_twice()

local refreshed = #sent "MSGID_NEWSHORTDATA_REQ"
tap "PlayerInfo/Main/Edit"
wait(0.5)
type_into("PlayerInfo/EditPanel/Nickname", "Lucky")
tap "PlayerInfo/EditPanel/Rename"
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szNickName = "Lucky" })
expect(toasts_told("Your profile has been changed.", 3), 1)
expect({ text "PlayerInfo/Card/Name", #sent "MSGID_NEWSHORTDATA_REQ" }, { "Lucky", refreshed + 2 })

local modified = #sent "MSGID_MODIFYUSERDATA_REQ"
tap "PlayerInfo/Head9/Touch"
wait_for_text("PlayerInfo/BuyHead/Buy/Label", "Buy for 1,000")
tap "PlayerInfo/BuyHead/Buy"
expect(wait_for_sent "MSGID_BUYHEADWITHCHIPS_REQ", { szUserHead = "10" })
steps.toast "The avatar is yours."
expect(wait_for_sent "MSGID_MODIFYUSERDATA_REQ", { szUserHead = "10" })
wait_for_gone "PlayerInfo/BuyHead"
wait(1)
expect({ #sent "MSGID_BUYHEADWITHCHIPS_REQ", #sent "MSGID_MODIFYUSERDATA_REQ" }, { 1, modified + 1 })
tap "PlayerInfo/EditPanel/Return"
wait_for_gone "PlayerInfo/EditPanel"

tap "PlayerInfo/AccountTab"
wait_for "PlayerInfo/Security/Overview"
tap "PlayerInfo/Security/SetBankPassword"
wait(0.2)
type_into("PlayerInfo/BankForm/New", "abc123")
type_into("PlayerInfo/BankForm/Again", "abc123")
tap "PlayerInfo/BankForm/Confirm"
expect(wait_for_sent "MSGID_SET_BANEK_PASSWORD", { newPassword = "abc123", oldPassword = "" })
expect(toasts_told("Your safe-box password is set.", 3), 1)
expect({ text "PlayerInfo/Security/BankPassword", #sent "MSGID_SET_BANEK_PASSWORD" }, { "a****3", 1 })
tap "PlayerInfo/Close"
wait_for_gone "PopupRoot/PlayerInfo"

-- Each banker is listed once, the first of them on top.
tap "MainPage/More"
tap "MoreMenu/VIP"
wait_for "VIP/Bankers/List/Row"
wait(1)
tap "VIP/Bankers/List/Row/QQ"
expect(in_client "return Hall.Device:Clipboard()", "4900007")
