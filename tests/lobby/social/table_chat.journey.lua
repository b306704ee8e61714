-- The chat panel of a game: phrases and emotes go to the room, and each cell waits a while before it sends again.
local steps = require "lobby.social.steps"
local toast, last = steps.toast, steps.last

local function lines() return texts "TableChat/History/Row/Line" end

preferences { CatchFishDesc = 1 }
sign_in_as_guest()
local me = sandbox.account {}
enter_game "CatchFish"
wait_for "CatchFish/Seat0/CatchFishCannon"
in_client "Hall.LuaMgr.LuaShowUI 'chatWorld'"
wait_for "TableChat/=Nobody has said anything yet."

tap "TableChat/Phrase2"
expect(wait_for_sent(2027), { iMsgFormat = 1, szMsg = "Good luck!" })
wait_for "TableChat/History/Row"
expect(lines(), { me.name .. ":Good luck!" })
tap "TableChat/Phrase2"
toast "Not so fast"
expect(#sent(2027), 1)
tap "TableChat/Phrase3"
expect(last(2027), { szMsg = "Well played!" })
wait(4)
tap "TableChat/Phrase2"
expect(#sent(2027), 3)

-- An emote line shows its picture and the sender, never a colon.
tap "TableChat/Tab2"
tap "TableChat/Emote5"
expect(last(2027), { iMsgFormat = 2, szMsg = "emote_5" })
wait_for "TableChat/History/Row/Sender"
expect(text "TableChat/History/Row/Sender", me.name)
assert(find("TableChat/History/Row/Face").active)

-- Another player's line is read as written, and a refused message adds nothing.
push("CatchFish", 2028, { iResultId = 10000, iUsrId = 900002, szPlayerName = "[ff0000]Eve", szMsg = "<face=emote_1>",
                          iMsgFormat = 1 })
wait_for "TableChat/=[ff0000]Eve:<face=emote_1>"
local before = #lines()
push("CatchFish", 2028, { iResultId = 10001, iUsrId = 900002, szPlayerName = "Eve", szMsg = "refused", iMsgFormat = 1 })
toast "did not work"
expect(#lines(), before)
steps.look "table-chat"

-- Closing keeps the history; leaving the table empties it.
tap "TableChat/Close"
wait_for_gone "TableChat/Sheet"
in_client "Hall.LuaMgr.LuaShowUI 'chatWorld'"
wait_for "TableChat/=[ff0000]Eve:<face=emote_1>"
