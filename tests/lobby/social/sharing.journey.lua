-- What leads out of the hall: invitations, screenshots, the rating, the browser, and a present for another player.
local steps = require "lobby.social.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function clipboard() return in_client "return Hall.Device:Clipboard()" end
local function preference(key) return in_client(("return Hall.Preferences:GetString(%q)"):format(key)) end

local function called(part)
  wait_until(function() return describe(steps.last_device_call() or ""):find(part, 1, true) end, "a call with " .. part)
end

-- Before signing in there is only the common address.
tap("AutoUpdate/Invite", 30)
tap "QRCodeWindow/CopyLink"
toast "Copied"
expect(clipboard(), sandbox.url "/join")
expect(fetched "/invitation", {})
tap "QRCodeWindow/Close"
look "login"
tap "AutoUpdate/OpenFeedback"
tap "CustomerServiceWindow/Close"

sign_in_as_guest()
local me = sandbox.account {}
spoil("/invitation", { status = 500, times = 1 })
tap "MainPage/SendChips"
tap "QRCodeWindow/CopyLink"
toast "nothing to copy"
tap "QRCodeWindow/Close"
tap "MainPage/SendChips"
wait_for_text("QRCodeWindow/Link", "http://******")
look "invite"
tap "QRCodeWindow/CopyLink"
expect(clipboard(), sandbox.url("/join?from=" .. me.id))
tap "QRCodeWindow/CopyPromotion"
expect(clipboard(), tostring(me.id))
tap "QRCodeWindow/Close"
wait_for_gone "OperaAlert"

-- Without a destination the picture is only shown; each destination reports its own task.
open_more "Share"
wait_for "ShareBaccarat"
assert(field("ShareBaccarat/Picture", "Sprite", "picture"))
expect(sent(1235), {})
look "share"
tap "ShareBaccarat/ToChat"
expect(wait_for_sent(1235), { itaskID = 1014 })
called "/WeChatShareImage.jpg"
for _, destination in ipairs { "WeChatTimeLine", "Facebook" } do
  in_client(("Hall.UIManager.Show('Share', %q)"):format(destination))
  wait_for_gone "Share"
  frames(2)
end
expect(#sent(1235), 2)
expect(last(1235), { itaskID = 1015 })

-- In a fixed order, as every loop here, so that each run shows the same moments.
for _, choice in ipairs { { "Decline", "no" }, { "Rate", "yes" } } do
  open_more "RateApp"
  look "rate"
  tap("RateApp/" .. choice[1])
  wait_for_gone "RateApp"
  expect(preference "RateApp.isRate", choice[2])
end

open_more "Community"
wait_for_text("WebViewWindow/Title", "Community")
look "community"
tap "WebViewWindow/Survey"
called "/survey"
tap "WebViewWindow/ShowLinks"
tap "WebViewWindow/Group"
called "/community"
tap "WebViewWindow/CloseBtn"
wait_for_gone "WebViewWindow"

in_client "Hall.LuaMgr.LuaShowUI('OtherPlayerWindow', '2')"
for _, search in ipairs { { "", "name or an ID" }, { "Nobody", "found" } } do
  type_into("OtherPlayerWindow/Who", search[1])
  tap "OtherPlayerWindow/Find"
  toast(search[2])
end
type_into("OtherPlayerWindow/Who", "Marco")
tap "OtherPlayerWindow/Find"
wait_for_text("OtherPlayerWindow/Name", "Marco")
look "give"
reply_next(92, 92, { iret = 10042 })
tap "OtherPlayerWindow/Give"
toast "could not be given"
expect(last(92), { usrid = 900002, giftid = 2 })
reply_next(92, 92, { iret = 10000 })
tap "OtherPlayerWindow/Give"
wait_for_gone "OtherPlayerWindow"
