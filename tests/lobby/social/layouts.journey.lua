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
  -- In a fixed order, so that each window opens over the same moment of the page in every run.
  local windows = { { "Friends", "Friend" }, { "Mail", "Emails" }, { "Notices", "Notice" }, { "SendChips", "QRCodeWindow" } }
  for _, pair in ipairs(windows) do
    tap("MainPage/" .. pair[1])
    look(pair[2])
  end
  open_more "Share"
  wait_for "ShareBaccarat"
  expect(field("ShareBaccarat/Picture", "Sprite", "height") == 600, size[1] == 1024)
  look "ShareBaccarat"
end
