-- The leaderboard: its two boards, paging, the player's own row, and a refusal.
local steps = require "lobby.profile.ranks.steps"
local look, last, page, toast = steps.look, steps.last, steps.page, steps.toast
local WIN, WEALTH = 1, 2

sign_in_as_guest()
local me = sandbox.account {}
tap "MainPage/Ranking"
wait_for "Ranking/WinBoard/Place1"
-- The own standing is asked for before the first page, and the full first page brings the second.
expect(sent "MSGID_MY_RANKINGDATA_REQ"[1], { iPlayerID = me.id })
wait_until(function() return #sent "MSGID_BJL_ROOM_RANKINGLIST_REQ" == 2 end, "two pages")
expect(last "MSGID_BJL_ROOM_RANKINGLIST_REQ", { iRankType = WIN, iPage = 2 })
wait_for_text("Ranking/WinBoard/Place1/Name", "Lucky Lin")
-- Outside the board, the player's row shows 9999 and the winnings of the own-standing reply.
wait_for_text("Ranking/MyRow/Rank", "9999")
expect(shown "Ranking/MyRow/Outside", true)
expect(text "Ranking/MyRow/Amount", "1,250")
expect(text "Ranking/WinList/Row/Rank", "4")
look "ranking-winners"
steps.switch_language(40)
wait_for_text("Ranking/Winners/Label", "赢家榜")
expect(text "Ranking/WinList/Row/Caption", "盈利")
steps.switch_language(10)
wait_for_text("Ranking/Winners/Label", "Winners")

-- The podium opens the winner's profile over the board, and the board is there when it closes.
tap "Ranking/WinBoard/Place1"
wait_for_text("PlayerInfo/Card/Name", "Lucky Lin")
tap "PlayerInfo/Close"
wait_for_gone "PlayerInfo/Card"
wait_for "Ranking/WinBoard/Place1"

tap "Ranking/Richest"
wait_for "Ranking/RichList/Row"
expect(shown "Ranking/MyRow", false)
expect(shown "Ranking/WinBoard/Place1", false)
expect(last "MSGID_BJL_ROOM_RANKINGLIST_REQ", { iRankType = WEALTH, iPage = 1 })
look "ranking-richest"
-- Its stars twinkle beside its title, clear of its words.
sparks_cover_no_words("Ranking/RankingLights", "Ranking")

-- Back to a board that is held: nothing is asked for.
local asked = #sent "MSGID_BJL_ROOM_RANKINGLIST_REQ"
tap "Ranking/Winners"
wait_for "Ranking/WinBoard/Place1"
expect(#sent "MSGID_BJL_ROOM_RANKINGLIST_REQ", asked)
tap "Ranking/Richest"
expect(#sent "MSGID_BJL_ROOM_RANKINGLIST_REQ", asked)

-- A page that arrives after the tab changed is filed under its own board, and brings that board's next page.
reply_next("MSGID_BJL_ROOM_RANKINGLIST_REQ", "MSGID_BJL_ROOM_RANKINGLIST_RES", page(WIN, 2, 50, 51))
push("gate", "MSGID_BJL_ROOM_RANKINGLIST_RES", page(WIN, 1, 50, 1, { [5] = { iranking = 5, iusrid = me.id,
  sznickname = "Me", stprofits = { iLongValue = 777000 }, irankChange = 3 } }))
wait_until(function() return #sent "MSGID_BJL_ROOM_RANKINGLIST_REQ" == asked + 1 end, "the win board's page 2")
expect(last "MSGID_BJL_ROOM_RANKINGLIST_REQ", { iRankType = WIN, iPage = 2 })
tap "Ranking/Winners"
-- The player's own row is the one that the board holds.
wait_for_text("Ranking/MyRow/Rank", "5")
expect(shown "Ranking/MyRow/Outside", false)
expect(text "Ranking/MyRow/Amount", "777")
expect(text "Ranking/MyRow/Sign", "↑")
expect(text "Ranking/MyRow/Rise", "3")

-- A row that shows another player keeps nothing of the one before.
local function row_of(rank)
  local ranks, names, heads = find_all "Ranking/WinList/Row/Rank", find_all "Ranking/WinList/Row/Name",
                              find_all "Ranking/WinList/Row/Head"
  for i, label in ipairs(ranks) do
    if text(label) == rank then return { name = text(names[i]), head = field(heads[i], "Sprite", "spriteName") } end
  end
end
wait_until(function() return row_of "4" end, "the row of place 4")
expect(row_of "4".name, "P4")
push("gate", "MSGID_BJL_ROOM_RANKINGLIST_RES", page(WIN, 1, 10, 1, { [4] = { iranking = 4, iusrid = 4 } }))
wait_until(function() return row_of "4" and row_of "4".name ~= "P4" end, "the new row of place 4")
local cleared = row_of "4"
expect({ cleared.name or "", cleared.head }, { "", "head_none" })

-- A first page of three fills the podium alone, so the win tab asks for it again on each return.
tap "Ranking/Close"
wait_for_gone "Ranking/Winners"
reply_next("MSGID_BJL_ROOM_RANKINGLIST_REQ", "MSGID_BJL_ROOM_RANKINGLIST_RES", page(WIN, 1, 3))
tap "MainPage/Ranking"
wait_for_text("Ranking/WinBoard/Place3/Name", "P3")
expect(shown "Ranking/WinList/Row", false)
tap "Ranking/Richest"
wait_for "Ranking/RichList/Row"
asked = #sent "MSGID_BJL_ROOM_RANKINGLIST_REQ"
tap "Ranking/Winners"
wait_until(function() return #sent "MSGID_BJL_ROOM_RANKINGLIST_REQ" == asked + 1 end, "page 1 again")
expect(last "MSGID_BJL_ROOM_RANKINGLIST_REQ", { iRankType = WIN, iPage = 1 })
wait_for "Ranking/WinList/Row"

-- A refusal is told, and the boards stay as they were.
reply_next("MSGID_BJL_ROOM_RANKINGLIST_REQ", "MSGID_BJL_ROOM_RANKINGLIST_RES", { iResultId = 10030 })
tap "Ranking/Close"
wait_for_gone "Ranking/Winners"
tap "MainPage/Ranking"
toast ""
expect(shown "Ranking/WinBoard/Place1", false)
expect(shown "Ranking/MyRow", false)
look "ranking-refused"
tap "Ranking/Close"
wait_for_gone "Ranking/Winners"
