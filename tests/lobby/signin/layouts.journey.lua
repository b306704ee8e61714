-- The busiest forms in Chinese, on the narrowest and the widest screen.
local steps = require "lobby.signin.steps"

language(40)
screen(1024, 768)
wait_for_login_window()
steps.look "login-4x3"
tap "AutoUpdate/ByAccount"
tap "AccountPanel/Register"
steps.look "register-4x3"
tap "RegisterPanel/Close"
screen(1600, 720)
tap "AutoUpdate/ByPhone"
steps.look "phone-20x9"
tap "PhoneAutoUpdate/Back"
sign_in_as_guest()
