-- The login window and what it opens, in Chinese, on the narrowest and the widest screen.
local steps = require "lobby.signin.steps"

language(40)
screen(1024, 768)
wait_for_login_window()
steps.look "login-4x3"
tap "AutoUpdate/OpenFeedback"
steps.look "feedback-4x3"
tap "CustomerServiceWindow/Close"
tap "AutoUpdate/Invite"
steps.look "share-4x3"
tap "QRCodeWindow/Close"
tap "AutoUpdate/ByAccount"
tap "AccountPanel/Register"
expect(text "RegisterPanel/GetCode", "发送")
steps.look "register-4x3"
tap "RegisterPanel/Close"
screen(1600, 720)
tap "AutoUpdate/ByPhone"
steps.look "phone-20x9"
tap "PhoneAutoUpdate/Back"
sign_in_as_guest()
