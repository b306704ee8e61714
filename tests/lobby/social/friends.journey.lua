-- Friends, their gifts, applications and the search.
local steps = require "lobby.social.steps"
local toast, look, last, dot = steps.toast, steps.look, steps.last, steps.dot
local LIN, MARCO, GOLDFISH, RUBY, CHEN, NADIA = 900001, 900002, 900003, 900004, 900005, 900006

local function friends(count) wait_for_text("Friend/FriendsTab/Label", ("Friends (%d/100)"):format(count)) end
local function messages(count) wait_for_text("Friend/MessagesTab/Label", ("Messages (%d/100)"):format(count)) end
local function user_of(row) return field("Friend/" .. row, "FriendItemUI", "UserId") end
local function window() return find("Friend"):GetComponent "FriendWindow" end

local function search(id)
  type_into("Friend/Id", id)
  tap "Friend/Find"
end

sign_in_as_guest()
local me = sandbox.account {}
dot("MainPage/Friends/Point", true)
tap "MainPage/Friends"
friends(3)
expect({ user_of "MyFriendItem0", user_of "MyFriendItem1", user_of "MyFriendItem2" }, { LIN, GOLDFISH, MARCO })
expect(text "MyFriendItem0/Chips", "8,860,000")
look "friends"
tap "MyFriendItem2/Follow"
toast "is offline"
tap "MyFriendItem2/Write"
wait_for_text("SendEmail/Receiver", "Marco(900002)")
look "write"
tap "SendEmail/Close"

-- A refused list says why, and leaves the one that is held.
reply_next(1217, 1218, { iResultId = 10023 })
tap "Friend/FriendsTab"
toast "time"
friends(3)

-- Giving to all takes VIP 3, and reaches each friend once.
window():OneKeySendChips()
toast "VIP level 3"
sandbox.account { vip = 3 }
in_client "Hall.PublicProxy.sendShortDataReq()"
frames(3)
window():OneKeySendChips()
toast "on its way"
window():OneKeySendChips()
frames(3)
expect(#sent(1270), 1)
expect(last(1270).astFriendID, { LIN, GOLDFISH, MARCO })

-- A gift, and two applications.
sandbox.friend_applies { id = NADIA }
tap "Friend/MessagesTab"
messages(3)
look "friend-messages"
reply_next(1268, 1269, { iResultId = 10023 })
tap "Friend/MessagesTab"
toast "time"
messages(3)
tap "FriendMsgItem0/Collect"
wait_for "GetChip"
expect(sandbox.account {}.chips, me.chips + 100 * 1000)
-- The collected gift leaves the messages; what is left are the two applications.
messages(2)
expect({ user_of "FriendMsgItem0", user_of "FriendMsgItem1" }, { RUBY, NADIA })
wait_for_gone "GetChip"
reply_next(1241, 1242, { iResultId = 10001 })
tap "FriendMsgItem0/Accept"
toast "That did not work. Please try again later."
tap "FriendMsgItem0/Accept"
messages(1)
expect(last(1241), { iFriendID = RUBY, action = 1 })
-- The friend accepted counts among the friends at once.
friends(4)
dot("Friend/MessagesTab/Dot", true)
tap "FriendMsgItem0/Refuse"
messages(0)
expect(last(1241), { iFriendID = NADIA, action = 0 })
dot("Friend/MessagesTab/Dot", false)
dot("MainPage/Friends/Point", false)
tap "Friend/MessagesTab"
wait_for_text_containing("Friend/Tip", "No gifts")
look "friend-messages-empty"

-- The search, and an application that a house player accepts.
tap "Friend/SearchTab"
for _, case in ipairs { { "", "enter a player" }, { "9999999999", "not a player's ID" }, { "7", "found" } } do
  search(case[1])
  toast(case[2])
end
expect(#sent(1221), 1)
search(tostring(me.id))
wait_for "Friend/Result"
expect(shown "Friend/Result/Add", false)
search(tostring(CHEN))
wait_for "Friend/Result/Add"
look "friend-search"
tap "Friend/Result/Add"
toast "application has been sent"
dot("Friend/MessagesTab/Dot", true)

-- The permission follows the gate, not the tap.
reply_next(1223, 1224, { iResultId = 10023 })
tap "Friend/CanAdd"
toast "time"
expect(window().IsCanAdd, true)
tap "Friend/CanAdd"
wait_until(function() return field("Friend/CanAdd/Mark", "Sprite", "spriteName") == "but_select_1" end, "an empty box")
tap "Friend/FriendsTab"
friends(5)

-- A long list of odd records scrolls to its end.
local odd = {}
for id = 1, 40 do
  odd[id] = { iusrid = id, sznickname = "<s>[ff0000]" .. ("W"):rep(id), ivipLevel = -id, istate = 6, iachievement = -1 }
end
push("gate", 1218, { astFriendList = odd })
friends(40)
for _ = 1, 16 do drag("Friend/Friends/View", 0, 300) end
wait_for "MyFriendItem39"
look "friends-odd"
tap "Friend/Close"

-- With the window closed, its requests go nowhere.
local before = #sent(1217)
in_client "Hall.AppFacade.SendNotification('FRIEND_MYFRIENDLIST_REQ', Hall.Message('FriendListReq', {}))"
frames(3)
expect(#sent(1217), before)

in_client "Hall.UIManager.Show 'Gift'"
assert(in_client "return Hall.AppFacade.HasProxy 'GiftProxy'")
tap "Gift/Close"
assert(not in_client "return Hall.AppFacade.HasProxy 'GiftProxy'")
