-- The main page in Chinese, on the narrowest, the usual and the widest screen: its notices, a room list and the
-- "More" menu.
language(40)
screen(1024, 768)
sign_in_as_guest()
wait_for_text("MainPage/NoticeBar/Shown", "www.hall.example  \n复制官网")
-- The world chat's last lines come first, then what is said now.
wait_for_text_containing("MainPage/WorldChat/Line3", "free wheel")
push("gate", 9004, { szPlayerName = "Bo", szContent = "<face=emote_8>", type = 1 })
wait_for_text("MainPage/WorldChat/Line3", "Bo发了一个表情")
wait(2.5)
shot "mainpage/zh-page-4x3"

tap_game "CatchFish"
wait_for_gone "MainPage/Games/Download"
tap_game "CatchFish"
wait_for "MainPage/Rooms/Room_5"
expect(text "MainPage/Rooms/Caption", "捕鱼类游戏比例1:100")
wait(0.5)
shot "mainpage/zh-rooms-4x3"
tap "MainPage/RoomsBack"
wait_for_gone "MainPage/Rooms"

screen(1334, 750)
wait(0.5)
shot "mainpage/zh-page-16x9"

screen(1600, 720)
wait_until(function() return text "MainPage/NoticeBar/Shown" == "连续签到送福利红包，更有幸运抽奖活动呦！" end, "the second notice")
wait(0.6)
shot "mainpage/zh-page-20x9"
tap "MainPage/More"
wait_for "MoreMenu"
wait(0.3)
shot "mainpage/zh-more-20x9"
tap "MoreMenu/Close"
wait_for_gone "MoreMenu"
-- The bottom bar's stars twinkle clear of its words.
for _, button in ipairs { "Events", "Shop", "Agent" } do sparks_cover_no_words("MainPage/" .. button, "MainPage/BottomBar") end

-- A switch to English reaches the notice on show at once, its words as well as its heading.
local NOTICES = { "www.hall.example  \nTap to copy", "Sign in daily for red envelopes and a lucky draw!",
                  "The new year wheel: bigger prizes. Tap for a gift!" }
-- An emote's line in the world chat is the client's own words, and follows the switch too.
push("gate", 9004, { szPlayerName = "Bo", szContent = "<face=emote_8>", type = 1 })
wait_for_text("MainPage/WorldChat/Line3", "Bo发了一个表情")
require("lobby.profile.ranks.steps").switch_language(10)
local chat = texts "MainPage/WorldChat"
assert(table.concat(chat, "|"):find("Bo sent an emote", 1, true), "the world chat reads " .. describe(chat))
local lines = texts "MainPage/NoticeBar/Lines"
local current = NOTICES[field("MainPage/NoticeBar", "NoticeCarousel", "curNoticeIndex") + 1]
assert(table.concat(lines, "|"):find(current, 1, true), "the notice reads " .. describe(lines))
for _, line in ipairs(lines) do assert(not line:find "[\228-\233]", "a notice still reads " .. line) end
