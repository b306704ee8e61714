-- A transfer to a friend, reached by tapping: the send-chips button of the friend's row, and the one of the
-- friend's profile (which the profile keeps hidden; shown here). The chips on screen follow the wallet.
-- A guest turned away by the profile: see the transfer journey.
local steps = require "lobby.wallet.steps"
local toast, look, last = steps.toast, steps.look, steps.last

sign_in_with_account()
local me = sandbox.account { chips = 20000 * 1000 }
steps.refresh()
steps.main_page_agrees()
sandbox.transfer_terms { manager = false, minimum = 0, fee = 2 }
tap "MainPage/Friends"
wait_for "MyFriendItem0/SendChips"
local friend = field("Friend/MyFriendItem0", "FriendItemUI", "UserId")
local name = field("Friend/MyFriendItem0", "FriendItemUI", "UserNickName")
look "friend-list-send-chips"
tap "MyFriendItem0/SendChips"
wait_for_text_containing("Sendchips/Title", name)
type_into("Sendchips/Amount", "3000")
wait_for_text_containing("Sendchips/Fee", "60")
look "friend-transfer-from-list"
tap "Sendchips/Send"
toast "on their way"
expect(last "MSGID_CHIPS_TRADE_REQ", { iFriendID = friend, iChipsCount = 3000 })
wait_for_gone "Sendchips"
local after = steps.main_page_agrees()
assert(after.chips < me.chips, "the transfer took no chips")

-- From the friend's profile the same window opens for the same friend; cancelling leaves the wallet alone.
tap "MyFriendItem0"
wait_for_text_containing("PlayerInfo/Card/Name", name)
find("PlayerInfo"):Find("Main/Trade"):SetActive(true)
tap "PlayerInfo/Trade"
wait_for_text_containing("Sendchips/Title", name)
tap "Sendchips/Cancel"
wait_for_gone "Sendchips"
tap "PlayerInfo/Close"
wait_for_gone "PopupRoot/PlayerInfo"
tap "Friend/Close"
wait_for_gone "Friend"
expect(steps.main_page_agrees().chips, after.chips)
