-- Every answer is told twice. A sign-in with an account, with a phone's code or after a registration asks at each
-- step once and reaches the lobby as that account; a second answer to its check would sign in anew and leave the gate
-- a token that the login server has already replaced. A reconnection of the gate signs in once as well.
local steps = require "lobby.signin.steps"

local function asked()
  return { #sent "MSGID_REGISTER", #sent "MSGID_LOGIN_CHECK", #sent "MSGID_LOGIN_CHECK_PHONE",
           #sent "MSGID_LOGIN_REQ", #sent "MSGID_LOGINLOGIC_REQ" }
end

local function in_lobby_as(name)
  wait_for_lobby()
  wait(1)
  expect({ scene(), shown "OperaPopUp", shown "Waitting", text "MainPage/Name", text "MainPage/Chips/Value" },
         { "Lobby_Scene", false, false, name, "100,000.00" })
end

answer_twice()
sign_in_with_account()
in_lobby_as "Player100001"
expect(steps.last "MSGID_LOGIN_REQ", { szloginType = "account", szloginID = "13800138000" })
expect(asked(), { 0, 1, 0, 1, 1 })

cut "gate"
expect(wait_for_sent "MSGID_RECONNECT_REQ", { iActorID = 100001 })
in_lobby_as "Player100001"
expect({ asked(), #sent "MSGID_RECONNECT_REQ" }, { { 0, 1, 0, 1, 2 }, 1 })

steps.kick()
tap "AutoUpdate/ByPhone"
type_into("PhoneAutoUpdate/Phone", "15900001111")
type_into("PhoneAutoUpdate/Code", "123456")
tap "PhoneAutoUpdate/SignIn"
in_lobby_as "Player100002"
expect(steps.last "MSGID_LOGIN_REQ", { szloginType = "phone", szloginID = "15900001111" })
expect(asked(), { 0, 1, 1, 2, 3 })

-- Scripts register at the login server, which then signs the new account in.
steps.kick()
local account = Hall.AccountUtil
account.LoginAccount, account.RegisterIndentify = "13800010255", "123456"
Hall.Login.Ins():setPhoneLoginPw()
Hall.Login.Ins():Register()
in_lobby_as "Player100003"
expect(steps.last "MSGID_LOGIN_REQ", { szloginType = "account", szloginID = "13800010255" })
expect(asked(), { 1, 2, 1, 3, 4 })
