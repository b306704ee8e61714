-- The busiest windows in Chinese, and on the squarest and the widest screen.
local steps = require "lobby.social.steps"

language(40)
sign_in_as_guest()
for _, size in ipairs { { 1024, 768 }, { 1600, 720 } } do
  screen(size[1], size[2])
  local function look(window)
    steps.look(("zh-%d-%s"):format(size[1], window:lower()))
    tap(window .. "/Close")
  end
  for button, window in pairs { Friends = "Friend", Mail = "Emails", Notices = "Notice", SendChips = "QRCodeWindow" } do
    tap("MainPage/" .. button)
    look(window)
  end
  open_more "Share"
  wait_for "ShareBaccarat"
  expect(field("ShareBaccarat/Picture", "Sprite", "height") == 600, size[1] == 1024)
  look "ShareBaccarat"
end
