-- The account-security tab: each form's road and its refusals, the phone binding, the copies and the bag.
local steps = require "lobby.profile.steps"

local function open(button)
  tap("PlayerInfo/Security/" .. button)
  wait(0.2)
end

local function fill(form, values)
  for field, value in pairs(values) do type_into(("PlayerInfo/%s/%s"):format(form, field), value) end
  tap(("PlayerInfo/%s/Confirm"):format(form))
end

sign_in_with_account()
steps.open_own()
steps.look "security"

-- The safe code: an easy one is refused and the field empties; six other digits are sent and shown masked.
open "SetSafeCode"
fill("SafeCodeForm", { Code = "123456" })
steps.toast "too easy to guess"
expect(text "PlayerInfo/SafeCodeForm/Code", "")
fill("SafeCodeForm", { Code = "65432" })
steps.toast "It must be 6 digits"
fill("SafeCodeForm", { Code = "654321" })
expect(wait_for_sent "MSGID_PLAYER_INFO_MODIFY", { tag = 2, content = "654321" })
wait_for_text("PlayerInfo/Security/SafeCode", "6****1")
expect(text "PlayerInfo/Security/SetSafeCode/Label", "Change")

-- The safe-box password: the two must agree, and the rule holds, before anything is sent.
open "SetBankPassword"
fill("BankForm", { New = "abc123", Again = "abc124" })
steps.look "security-bank-form"
steps.toast "not the same"
type_into("PlayerInfo/BankForm/New", "abcdefghij")
expect(text "PlayerInfo/BankForm/New", ("•"):rep(9))
fill("BankForm", { New = "abcdef", Again = "abcdef" })
steps.toast "Use 6 to 9 letters and digits"
fill("BankForm", { New = "abc123", Again = "abc123" })
expect(wait_for_sent "MSGID_SET_BANEK_PASSWORD", { newPassword = "abc123", oldPassword = "" })
steps.toast "Your safe-box password is set."
wait_for_text("PlayerInfo/Security/BankPassword", "a****3")

-- The account's password takes up to twelve characters; the tip stays until it is a good one.
open "ChangePassword"
type_into("PlayerInfo/PasswordForm/New", "abc")
expect(shown "PlayerInfo/PasswordForm/NewTip", true)
type_into("PlayerInfo/PasswordForm/New", "abc123")
expect(shown "PlayerInfo/PasswordForm/NewTip", false)
fill("PasswordForm", { New = "abc123456789", Again = "abc123456789" })
steps.toast "Please fill in the field."
type_into("PlayerInfo/PasswordForm/New", "abc1234567890")
expect(text "PlayerInfo/PasswordForm/New", ("•"):rep(12))
fill("PasswordForm", { Old = "demo123", New = "abc123456789", Again = "abc123456789" })
expect(wait_for_sent "MSGID_MODIFY_PASSWORD", { oldPassword = "demo123", newPassword = "abc123456789" })
tap "PlayerInfo/PasswordForm/Back"

-- The nickname field takes what the rule allows; the legal name can be set once.
open "ChangeName"
type_into("PlayerInfo/NameForm/Name", "Dragonfly")
expect(text "PlayerInfo/NameForm/Name", "Drago")
tap "PlayerInfo/NameForm/Confirm"
expect(wait_for_sent "MSGID_PLAYER_INFO_MODIFY", { tag = 1, content = "Drago" })
wait_for_text("PlayerInfo/Security/Nickname", "Drago")
open "SetLegalName"
fill("LegalNameForm", { Name = "Ann Lee" })
expect(wait_for_sent "MSGID_PLAYER_INFO_MODIFY", { tag = 5, content = "Ann Lee" })
wait_for_text("PlayerInfo/Security/LegalName", "Ann Lee")
expect(shown "PlayerInfo/Security/SetLegalName", false)

-- The phone: a code is asked for, and a failed request says so.
open "BindPhone"
tap "PlayerInfo/PhoneForm/GetCode"
steps.toast "Please enter your phone number."
expect(shown "PlayerInfo/PhoneForm/Countdown", false)
type_into("PlayerInfo/PhoneForm/Phone", "13900139000")
spoil("/sms", { status = 500, times = 1 })
tap "PlayerInfo/PhoneForm/GetCode"
steps.toast "could not be requested"
expect(shown "PlayerInfo/PhoneForm/Countdown", true)
steps.look "security-phone"
-- The form covers the whole overview, which stays open beneath it.
expect(touchable "PlayerInfo/Security/ChangeName" == nil, true)
expect(touchable "PlayerInfo/Security/CopyService" == nil, true)
type_into("PlayerInfo/PhoneForm/Code", "1234")
tap "PlayerInfo/PhoneForm/Bind"
expect(wait_for_sent "MSGID_BIND_PHONE", { newphone = "13900139000", code = "1234", appkey = "sandbox" })
tap "PlayerInfo/PhoneForm/Back"

-- The copies, and the bag.
tap "PlayerInfo/Security/CopyPromotion"
steps.toast "Copied"
open "Bag"
wait_for_text("PlayerInfo/BagPanel/2/Num", "2")
expect(text "PlayerInfo/BagPanel/2/Name", "Small car")
steps.look "bag"
tap "PlayerInfo/BagPanel/2/UseBtn"
expect(wait_for_sent "MSGID_USE_PROPERTY", { giftid = 2 })
steps.toast "The item is used."
wait_for_text("PlayerInfo/BagPanel/2/Num", "1")
-- Giving asks for the receiver in front of the profile.
tap "PlayerInfo/BagPanel/2/GiveBtn"
wait_for "OtherPlayerWindow/Who"
expect(touchable "OtherPlayerWindow/Who" ~= nil, true)
tap "OtherPlayerWindow/Close"
wait_for_gone "OtherPlayerWindow/Who"
-- An item this client does not know shows its count, and no picture.
push("gate", "MSGID_MY_PROPERTY_RES", { data = { { iid = 2, num = 1, chips = 0 }, { iid = 100, num = 3, chips = 0 } } })
wait_for_text("PlayerInfo/BagPanel/100/Num", "3")
expect(shown "PlayerInfo/BagPanel/100/Icon", false)
expect(shown "PlayerInfo/BagPanel/2/Icon", true)
tap "PlayerInfo/BagPanel/Back"
wait_for "PlayerInfo/Security/Overview"
