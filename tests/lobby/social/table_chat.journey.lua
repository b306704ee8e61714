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

-- Thrown emotes fly from seat to seat, where the tables place them; a number outside the table of emotes shows
-- nothing. The room is told who sits where as a blackjack table tells it.
local state = "Hall.GlobalVariable"
local scene_before = in_client("return " .. state .. ".CurrentScene")
in_client(state .. ".CurrentScene = 'Game_BlackJack'")
in_client [[
  local function seat(id, name, index)
    local player = Hall.SeatedPlayer()
    player.userID, player.userName, player.seatIndex = id, name, index
    return player
  end
  Hall.CasinoChatUtil.BlackJackSetSeat { seat(900002, "Eve", 1), seat(900003, "Bob", 0) }]]
local function thrown(number)
  push("CatchFish", 2028, { iResultId = 10000, iUsrId = 900002, iReceiveId = 900003, szMsg = number, iMsgFormat = 3 })
end
thrown "9"
frames(2)
expect(shown "EmotionFly", false)
thrown "0"
wait_for "EmotionFly"
wait(0.5)
steps.look "emote-flying"
wait_for_gone("EmotionFly", 4)
in_client(state .. ".CurrentScene = '" .. scene_before .. "'")
