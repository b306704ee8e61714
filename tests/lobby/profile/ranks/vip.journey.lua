-- The VIP window: the levels and their privileges, the banker list and its contacts, and a refusal.
local steps = require "lobby.profile.ranks.steps"
local look, last, toast = steps.look, steps.last, steps.toast
local BANKERS = 4

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/More"
tap "MoreMenu/VIP"
wait_for "VIP/Bankers/List/Row"
-- The banker list goes through the leaderboard's shared sender, whether or not its window is open.
expect(last "MSGID_BJL_ROOM_RANKINGLIST_REQ", { iRankType = BANKERS, iPage = 1 })
expect(me.chips, 100000000)
expect(text "VIP/Mine/Chips", "100,000.00")
expect(shown "VIP/Bankers/List/Row/Rank", false)
expect(shown "VIP/Bankers/List/Row/Amount", false)

tap "VIP/Level3"
wait_for_text("VIP/Level/Number", "3")
wait_until(function() return count "VIP/Lines/Line" == 4 end, "four privileges")
local lines = {}
for i, line in ipairs(find_all "VIP/Lines/Line") do lines[i] = text(line) end
expect(lines, { "Daily sign-in bonus doubled", "More relief chips when you run low",
                                  "Better rates when exchanging chips", "A bigger safe box" })
-- More keys make more lines; fewer hide the rest.
tap "VIP/Level5"
wait_until(function() return count "VIP/Lines/Line" == 6 end, "six privileges")
-- The top level's eleven lie in the panel and scroll to the last.
tap "VIP/Level10"
wait_until(function() return count "VIP/Lines/Line" == 11 end, "eleven privileges")
-- Its arrow shows that more lies below, and goes once the list is at its end.
expect({ back = shown "VIP/Lines/Arrows/Back", on = shown "VIP/Lines/Arrows/On" }, { back = false, on = true })
look "vip-10"
local last = find_all "VIP/Lines/Line"
scroll_to(last[11])
expect(text(last[11]), "A personal account manager")
expect(touchable(last[11]) ~= nil, true)
wait_for_gone("VIP/Lines/Arrows/On", 3)
expect(shown "VIP/Lines/Arrows/Back", true)
-- A level whose lines fit shows neither.
tap "VIP/Level2"
wait_until(function() return count "VIP/Lines/Line" == 3 end, "three privileges")
expect({ back = shown "VIP/Lines/Arrows/Back", on = shown "VIP/Lines/Arrows/On" }, { back = false, on = false })
look "vip"
-- Opened again in another language, it reads that language's privileges.
tap "VIP/Close"
wait_for_gone "VIP/Levels"
steps.switch_language(40)
tap "MainPage/More"
tap "MoreMenu/VIP"
tap "VIP/Level2"
wait_for_text("VIP/Lines/Line", "每日签到奖励翻倍")
tap "VIP/Close"
wait_for_gone "VIP/Levels"
steps.switch_language(10)
tap "MainPage/More"
tap "MoreMenu/VIP"
wait_for "VIP/Bankers/List/Row"

tap "VIP/Bankers/List/Row/QQ"
toast "Copied"
expect(in_client "return Hall.Device:Clipboard()", "4900007")
tap "VIP/Bankers/List/Row/WeChat"
expect(in_client "return Hall.Device:Clipboard()", "wx_bank_700001")

-- A refused list is told, and the window stays.
tap "VIP/Close"
wait_for_gone "VIP/Levels"
reply_next("MSGID_BJL_ROOM_RANKINGLIST_REQ", "MSGID_BJL_ROOM_RANKINGLIST_RES", { iResultId = 10030, iRankType = BANKERS })
tap "MainPage/More"
tap "MoreMenu/VIP"
toast "leaderboard"
expect(shown "VIP/Bankers/List/Row", false)
tap "VIP/Shop"
wait_for_gone "VIP/Levels"
