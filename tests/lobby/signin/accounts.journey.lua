-- Registering, signing in with a password, having it remembered, and recovering it.
local steps = require "lobby.signin.steps"
local toast, look = steps.toast, steps.look
local PHONE = "15922223333"

local function typed(path) return field(path, "InputField", "text") end

wait_for_login_window()
look "login"
tap "AutoUpdate/ByAccount"
tap "AccountPanel/SignIn"
toast "enter your account"
for _, case in ipairs { { "12", "12" }, { "12a", "12" }, { "-", "" }, { "0", "0" }, { "012", "0" } } do
  find("AccountPanel/Account"):GetComponent("InputField").text = case[1]
  expect(typed "AccountPanel/Account", case[2], "the account field after " .. case[1])
end

tap "AccountPanel/Register"
type_into("RegisterPanel/Account", PHONE)
for _, case in ipairs { { "", "", "enter a password" }, { "abcdefg", "", "6 to 9" }, { "abc12345678", "", "6 to 9" },
                        { "abc123", "abc124", "not equal" }, { "abc123", "abc123", "enter verification code" } } do
  type_into("RegisterPanel/Password", case[1])
  type_into("RegisterPanel/Repeat", case[2])
  if case[3] == "6 to 9" then
    wait_for "RegisterPanel/PasswordRule"
    look "password-rule"
  end
  tap "RegisterPanel/Submit"
  toast(case[3])
end
expect(shown "RegisterPanel/PasswordRule", false)

tap "RegisterPanel/Country"
look "countries"
tap "Countries/86"
expect(text "RegisterPanel/Country", "+86")
tap "RegisterPanel/GetCode"
expect(text "RegisterPanel/GetCode", "(120) again")
type_into("RegisterPanel/Code", "999999")
look "register"
expect(fetched "/sms/", { { path = "/sms/first", fields = { phone = PHONE, country_num = "86" } } })
tap "RegisterPanel/Submit"
toast "code is wrong"
type_into("RegisterPanel/Code", "123456")
tap "RegisterPanel/Submit"
wait_for_gone "RegisterPanel"
toast "account is ready"

tap "AutoUpdate/ByAccount"
type_into("AccountPanel/Account", PHONE)
type_into("AccountPanel/Password", "wrong1")
tap "AccountPanel/SignIn"
toast "password is wrong"
type_into("AccountPanel/Password", "abc123")
tap "AccountPanel/Remember"
look "account"
tap "AccountPanel/SignIn"
wait_for_lobby()
expect(steps.last "MSGID_LOGIN_REQ", { szloginType = "account", szloginID = PHONE })
local player = Hall.AccountUtil.UserID

restart()
wait_for_login_window()
-- The phone page shows the remembered number and waits for a code without a word.
tap "AutoUpdate/ByPhone"
wait_for "PhoneAutoUpdate/Form"
frames(30)
expect({ shown "OperaAlert", typed "PhoneAutoUpdate/Phone" }, { false, PHONE })
tap "PhoneAutoUpdate/Back"
wait_for_gone "PhoneAutoUpdate"
tap "AutoUpdate/ByAccount"
expect({ typed "AccountPanel/Account", typed "AccountPanel/Password" }, { PHONE, "abc123" })

-- The request that was interrupted is the one that is repeated.
tap "AccountPanel/Forgot"
tap "FindPassword/Submit"
toast "enter the verification code"
type_into("FindPassword/Phone", PHONE)
tap "FindPassword/GetCode"
wait_for_text("FindPassword/Seconds", "59 s")
tap "FindPassword/GetCode"
type_into("FindPassword/Code", "123456")
type_into("FindPassword/Password", "new789")
type_into("FindPassword/Repeat", "new789")
look "recovery"
expect(fetched "/sms/", { { path = "/sms/first" }, { path = "/sms/first" }, { path = "/sms/second" } })
refuse "login"
tap "FindPassword/Submit"
steps.dialog "cannot be reached"
accept "login"
tap "OperaPopUp/Confirm"
wait_for_gone "FindPassword"
toast "has been changed"
expect(steps.last "MSGID_MODIFY_PASSWORD", { account = PHONE, appkey = "sandbox" })
expect({ typed "AccountPanel/Password", field("AccountPanel/Remember", "Toggle", "isOn") }, { "", false })
type_into("AccountPanel/Password", "new789")
tap "AccountPanel/SignIn"
wait_for_lobby()
expect(Hall.AccountUtil.UserID, player)

-- Scripts register at the login server instead, which goes on to sign the new account in.
steps.kick()
local account = Hall.AccountUtil
account.LoginAccount, account.RegisterIndentify = "1380001000", "123456"
expect(Hall.Login.Ins():setPhoneLoginPw(), false)
account.LoginAccount = "13800010255"
Hall.Login.Ins():setPhoneLoginPw()
expect(account.RegisterPassword, "8A1FF")
refuse "login"
Hall.Login.Ins():Register()
steps.dialog "cannot be reached"
accept "login"
tap "OperaPopUp/Confirm"
wait_for_lobby()
expect(steps.last "MSGID_LOGIN_CHECK", { account = "13800010255", password = "8A1FF" })
expect(account.UserID ~= player, true, "another player")
steps.never_logged("abc123", "new789", "8A1FF", "123456")
