-- Red dots come and go, and whoever signs in next finds nothing of the player before.
local steps = require "lobby.social.steps"
local dot = steps.dot

local function client(expression) return in_client("return Hall." .. expression) end

sign_in_as_guest()
tap "MainPage/Friends"
wait_for "MyFriendItem2"
tap "Friend/MessagesTab"
tap "FriendMsgItem1/Accept"
tap "Friend/SearchTab"
type_into("Friend/Id", "900005")
tap "Friend/Find"
wait_for "Friend/Result"
tap "Friend/Close"
tap "MainPage/SendChips"
wait_for_text("QRCodeWindow/Link", "http://******")
tap "QRCodeWindow/Close"

-- Only 1 lights a dot, and an application lights the friends' whatever the flag says.
for _, flag in ipairs { 1, 2, 1, 0 } do
  push("gate", 703, { iemailredPoint = flag, itaskredPoint = flag, iFriendPoint = flag })
  for _, button in ipairs { "Mail", "Tasks", "Friends" } do dot("MainPage/" .. button .. "/Point", flag == 1) end
end
sandbox.friend_applies { id = 900006 }
dot("MainPage/Friends/Point", true)

-- The chat's dot is none of the push's business, and goes when the chat is opened.
in_client "Hall.PublicProxy.GetHistroyWorldChatReq()"
frames(3)
push("gate", 703, {})
assert(client "RedPointUtil.IsHaveRedPoint()")
in_client "Hall.LuaMgr.LuaShowUI 'chatWorld'"
tap "chatWorld/Close"
assert(not client "RedPointUtil.IsHaveRedPoint()")

sandbox.mail { szmailContent = "From Marco", isendId = 900002, iAttachType = 1, iAttachCounts = 7000 }
tap "MainPage/Mail"
tap "EmailItem0/Collect"
wait_for "GetChip"
expect(#client "GlobalVariable.scRecordData.dataList", 1)
push("gate", 703, { iemailredPoint = 1, itaskredPoint = 1, iServicePoint = 1, iFriendPoint = 1 })
steps.kick()

for _, kind in ipairs { "Task", "Email", "Service", "Friend", "Chat" } do
  expect(client("RedPointUtil.IsHave" .. kind .. "Point()"), false, kind)
end
for _, list in ipairs { "FriendDataMgr.MYfriendIdList", "FriendDataMgr.FriendMsgList", "HallData.chatWorldList" } do
  expect(#client(list), 0, list)
end
assert(not client "FriendDataMgr.searchResultInfo" and not client "FriendUtil.applyList")
tap "AutoUpdate/Invite"
expect(text "QRCodeWindow/Promotion", "")
tap "QRCodeWindow/Close"

-- Even while the servers keep silent.
drop_next(1217, -1)
spoil("/invitation", { status = 500 })
sign_in_with_account()
expect(#client "GlobalVariable.scRecordData.dataList", 0)
tap "MainPage/SendChips"
tap "QRCodeWindow/CopyLink"
steps.toast "nothing to copy"
tap "QRCodeWindow/Close"
tap "MainPage/Friends"
tap "Friend/MessagesTab"
wait_for_text("Friend/MessagesTab/Label", "Messages (2/100)")
expect(texts "Friend/Application", { "Ruby would like to be your friend." })

-- The first account's record has waited in its own file.
steps.kick()
sign_in_as_guest()
expect(#client "GlobalVariable.scRecordData.dataList", 1)
