-- What the main page shows, and how it follows the gate.
sign_in_as_guest()
local me = sandbox.account {}
wait_for_text("MainPage/PlayerInfo/Name", me.name)
wait_for_text("MainPage/PlayerInfo/Id", "ID. " .. me.id)
wait_for_text("MainPage/Chips/Value", "100,000.00")
wait_for_text_containing("Marquee", "Welcome")
wait(2.5)
shot "mainpage/page"

local function notice() return field("MainPage/NoticeBar", "NoticeCarousel", "curNoticeIndex") end
local function await_notice(index)
  wait_until(function() return notice() ~= index end, "another notice")
  wait_until(function() return notice() == index end, "notice " .. index)
  wait(0.6)
end

-- The notices take turns; a drag brings the next at once, and a tap on the first copies the address.
await_notice(0)
expect(text "MainPage/NoticeBar/Shown", "www.hall.example  \nTap to copy")
tap "MainPage/NoticeBar/Mask"
expect(in_client "return Hall.Device:Clipboard()", "www.hall.example")
drag("MainPage/NoticeBar/Mask", 90, 0)
expect(notice(), 1)
wait(0.2)
assert(find("MainPage/NoticeBar/Incoming").localPosition[1] < 0, "a drag to the right brings it in from the left")
-- A notice's card comes in with its words, and the card that leaves goes with its own.
expect(find("MainPage/NoticeBar/Notice2").localPosition[1], find("MainPage/NoticeBar/Incoming").localPosition[1])
expect(find("MainPage/NoticeBar/Notice1").localPosition[1], find("MainPage/NoticeBar/Shown").localPosition[1])
shot "mainpage/notice-sliding"
wait_for_text("MainPage/NoticeBar/Shown", "Sign in daily for red envelopes and a lucky draw!")

-- Broadcasts scroll one after another, and then the strip goes.
wait_for_gone "Marquee"
for _, words in ipairs { "First", "Second" } do push("gate", "MSGID_BROADCAST_RES", { szMsg = words }) end
wait_for_text("Marquee", "First")
wait_for_text("Marquee", "Second")
wait_for_gone "Marquee"

-- The last three lines of the world chat, never read as markup.
for line = 1, 5 do push("gate", 9004, { szPlayerName = "[b]Ada", szContent = "line " .. line, type = 1 }) end
wait_for_text("MainPage/WorldChat/Line3", "[b]Ada:line 5")
expect(text "MainPage/WorldChat/Line1", "[b]Ada:line 3")
push("gate", 9004, { szPlayerName = "Bo", szContent = "<face=emote_8>", type = 1 })
wait_for_text("MainPage/WorldChat/Line3", "Bo sent an emote")

-- The red point of the events comes back when the free chips are due.
push("gate", "MSGID_FREECHIPS_INFO_RES", { ileftTime = 3 })
push("gate", "MSGID_FREECHIPS_INFO_RES", { ileftTime = 3 })
wait(2.5)
expect(shown "MainPage/Events/Point", false)
wait_for("MainPage/Events/Point", 1)

-- The top players' chips read as the leaderboard's and the friends' rows write them.
push("gate", "MSGID_MINRANKLIST_RES", { iResultId = 10000, astRankinglist = {
  { sznickname = "Old Chen", szUserHead = "2", stprofits = { iLongValue = 12400000000 } } } })
wait_for_text("MainPage/Ranking/Place1/Profit", "12,400,000")
push("gate", "MSGID_MINRANKLIST_RES", { iResultId = 10000, astRankinglist = {
  { sznickname = "Old Chen", szUserHead = "2", stprofits = { iLongValue = 12400053400 } } } })
wait_for_text("MainPage/Ranking/Place1/Profit", "12,400,053.4")

-- A short list hides the places that it does not fill; a name is never markup, and an empty item changes nothing.
push("gate", "MSGID_MINRANKLIST_RES", { iResultId = 10000, astRankinglist = {
  { sznickname = "Mara", szUserHead = "2", stprofits = { iLongValue = 1234000 } },
  { sznickname = "[ff0000]Ivo", szUserHead = "3", stprofits = { iLongValue = 0 } } } })
wait_for_text("MainPage/Ranking/Place1/Profit", "1,234")
expect(text "MainPage/Ranking/Place2/Player", "[ff0000]Ivo")
expect(text "MainPage/Ranking/Place2/Profit", "0")
expect(shown "MainPage/Ranking/Place3", false)
shot "mainpage/top-two"
push("gate", "MSGID_MINRANKLIST_RES", { iResultId = 10000, astRankinglist = { {}, { sznickname = "Lu" } } })
wait_for_text("MainPage/Ranking/Place2/Player", "Lu")
expect(text "MainPage/Ranking/Place1/Player", "Mara")
expect(shown "MainPage/Ranking/Place3", false)
-- A refused board leaves it as it was.
push("gate", "MSGID_MINRANKLIST_RES", { iResultId = 1 })
frames(3)
expect(text "MainPage/Ranking/Place2/Player", "Lu")

-- The column folds away and comes back.
tap "MainPage/Fold"
wait(0.5)
assert(not touchable "MainPage/Wheel")
tap "MainPage/Fold"
wait(0.5)
assert(touchable "MainPage/Wheel")

-- Showing the page again leaves one handler for each reply, so one relief counts once.
in_client 'for _ = 1, 3 do Hall.UIManager.Show "MainPage" end'
sandbox.account { chips = 1999 }
in_client(("Hall.PublicProxy:sendGetBaseData { iUserID = %d }"):format(me.id))
wait_for_text_containing("MainPage/Relief/Message", "today: 2")
wait_for_text("MainPage/Chips/Value", "2,001.99")
shot "mainpage/relief"
tap "MainPage/ReliefClose"
wait_for_gone "MainPage/Relief"

tap "MainPage/More"
wait_for "MoreMenu"
wait(0.3)
shot "mainpage/more"
tap "MoreMenu/Close"
wait_for_gone "MoreMenu"

-- A broadcast leaves an open window's veil where it is.
open_more "BindAccountWindow"
wait_for "BindAccountWindow"
push("gate", "MSGID_BROADCAST_RES", { szMsg = "Third" })
wait_for_text("Marquee", "Third")
assert(not touchable "MainPage/Shop")
in_client 'Hall.UIManager.Hide("BindAccountWindow", true)'

assert(#in_client "return Hall.PublicProxy.noticRewardData" > 5, "the wheel's list fills by itself")

-- A tall screen gives its height to the tiles and the board; a wide one keeps them as they were made.
local function height(path) return field(path, "Widget", "size")[2] end
for _, shape in ipairs { { 1024, 768, tiles = 770, board = 462 }, { 1600, 720, tiles = 520, board = 212 } } do
  screen(shape[1], shape[2])
  wait(0.2)
  assert(touchable "MainPage/Shop" and touchable "MainPage/Ranking" and touchable "MainPage/Wheel")
  expect(math.floor(height "MainPage/Games"), shape.tiles)
  expect(math.floor(height "MainPage/Ranking"), shape.board)
  -- Its places stay together under the heading however tall it grows.
  local first, second = layout_box("MainPage/Ranking", find "MainPage/Ranking/Place1"),
      layout_box("MainPage/Ranking", find "MainPage/Ranking/Place2")
  expect(math.floor(first[2] - second[4] + 0.5), 4)
  shot(("mainpage/page-%dx%d"):format(shape[1], shape[2]))
end
-- The bottom bar's stars twinkle clear of its words, on the widest screen and the narrowest.
for _, shape in ipairs { { 1600, 720 }, { 1024, 768 } } do
  screen(shape[1], shape[2])
  for _, button in ipairs { "Events", "Shop", "Agent" } do sparks_cover_no_words("MainPage/" .. button, "MainPage/BottomBar") end
end
