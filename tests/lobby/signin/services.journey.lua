-- Signing in by phone, WeChat and Facebook, and binding identities to a guest.
local steps = require "lobby.signin.steps"
local toast, look, last = steps.toast, steps.look, steps.last
local PHONE = "15900001111"

sign_in_as_guest()
local guest = Hall.AccountUtil.UserID
expect(last "MSGID_LOGIN_REQ", { szloginType = "guest", iplatformID = 1 })
-- A guest's token is a digest of the device id, which the log therefore never shows.
local device_id, unique_id = Hall.AccountUtil.DeviceID, Hall.AccountUtil.UniqueIdentifier
expect({ #device_id > 0, #unique_id > 0 }, { true, true })
steps.never_logged(device_id, unique_id)

local function leave_reward()
  wait_for_sent "MSGID_BIND_PHONE"
  wait(0.2)
  Hall.UIManager.Hide("GetChip", true)
end

Hall.UIManager.Show("BindAccountWindow")
tap "BindAccountWindow/GetCode"
toast "enter your phone"
tap "BindAccountWindow/Country"
tap "Countries/1"
type_into("BindAccountWindow/Phone", PHONE)
tap "BindAccountWindow/GetCode"
type_into("BindAccountWindow/Code", "1")
look "bind-phone"
expect(fetched "/sms/", { { fields = { phone = PHONE, country_num = "1" } } })
tap "BindAccountWindow/Submit"
wait_for_sent "MSGID_BIND_PHONE"
toast "The verification code is wrong."
type_into("BindAccountWindow/Code", "123456")
tap "BindAccountWindow/Submit"
leave_reward()
expect(Hall.AccountUtil.PlayerChips, 102000 * 1000, "chips with the binding's reward")
tap "BindAccountWindow/Close"
expect(Hall.AppFacade.HasProxy("BindAccountProxy"), false)

-- The login type changes only once the server has accepted the binding.
Hall.UIManager.Show("BindViewWindow")
look "bind-facebook"
reply_next("MSGID_BIND_PHONE", "MSGID_BIND_PHONE", { ret = 10001 })
tap "BindViewWindow/Bind"
wait_for_sent "MSGID_BIND_PHONE"
toast "binding failed"
expect(Hall.AccountUtil.LoginType, "guest")
tap "BindViewWindow/Bind"
leave_reward()
expect(Hall.AccountUtil.LoginType, "facebook")

steps.kick()
device { facebook = "Cancelled" }
tap "AutoUpdate/ByFacebook"
wait(1)
expect(#sent "MSGID_LOGIN_REQ", 1)
device { facebook = "Success" }
tap "AutoUpdate/ByFacebook"
wait_for_lobby()
expect({ last("MSGID_LOGIN_REQ").szloginType, Hall.AccountUtil.UserID }, { "facebook", guest })

-- A phone sign-in that is tried again is still the phone's.
steps.kick()
tap "AutoUpdate/ByPhone"
tap "PhoneAutoUpdate/GetCode"
toast "enter your phone"
type_into("PhoneAutoUpdate/Phone", PHONE)
tap "PhoneAutoUpdate/GetCode"
type_into("PhoneAutoUpdate/Code", "1")
look "phone"
tap "PhoneAutoUpdate/SignIn"
toast "code is wrong"
type_into("PhoneAutoUpdate/Code", "123456")
drop_next "MSGID_LOGIN_REQ"
tap "PhoneAutoUpdate/SignIn"
steps.dialog "did not answer"
tap "OperaPopUp/Confirm"
wait_for_lobby()
expect(last "MSGID_LOGIN_REQ", { szloginType = "phone", szloginID = PHONE })
expect(#logged '"szloginID":"***"' > 0, true)
steps.never_logged(device_id, unique_id)
expect({ Hall.AccountUtil.UserID, Hall.GlobalVariable.isrechargeweixin }, { guest, false })

steps.kick()
spoil("/sns/", { status = 503 })
tap "AutoUpdate/ByWeChat"
toast "WeChat cannot be reached"
expect(#fetched "/sns/", 3)
mend()
tap "PhoneAutoUpdate/WeChat"
wait_for_lobby()
expect(last "MSGID_LOGIN_REQ", { szloginType = "wechat", szloginID = "sandbox-wechat-user" })

-- The stored refresh token spares the authorisation; a stale one asks for it again.
local function authorisations()
  local count = 0
  for _, call in ipairs(device_calls()) do count = count + (call == "LoginWeChat" and 1 or 0) end
  return count
end
for _, case in ipairs { { asked = 0 }, { token = "stale", asked = 1 } } do
  restart()
  wait_for_login_window()
  if case.token then Hall.ThirdPartyToken.WeChat_refreshToken = case.token end
  tap "AutoUpdate/ByWeChat"
  wait_for_lobby()
  expect(authorisations(), case.asked)
end
steps.kick()
expect({ Hall.ThirdPartyToken.WeChat_refreshToken, Hall.AccountUtil.WeChatID }, { "", "" })
steps.never_logged("wechat-secret", "wechat-code", "wechat-access", "wechat-refresh", "facebook-token", "123456")
