-- The notice board and the events board.
local steps = require "lobby.social.steps"
local look, last = steps.look, steps.last

local function has_poster(board) return field(board .. "/Poster", "Sprite", "picture") ~= nil end
local function await_poster(board) wait_until(function() return has_poster(board) end, "a poster") end

local function notices(...)
  local entries = { ... }
  for id, entry in ipairs(entries) do
    entry.id, entry.type, entry.title, entry.ReadState = 100 + id, 2, "Notice " .. id, 1
  end
  push("gate", 1288, { activityAndNoticeConfig = entries })
end

sign_in_as_guest()
tap "MainPage/Notices"
wait_for_text_containing("Notice/Words", "Welcome to Game Hall")
expect(sent(1292), { { id = 1, type = 2 } })
expect(count "Notice/RedPoint", 2)
expect(field("Notice/Entries/View", "ScrollView", "enabled"), false)
look "notices"

-- An entry is marked once, and its picture is fetched once.
for _ = 1, 2 do
  tap "Notice/=Play fair"
  await_poster "Notice"
  expect(text "Notice/Words", "")
  tap "Notice/=Welcome"
end
expect(#sent(1292), 2)
expect(#fetched "fair_play.png", 1)

-- A text that arrives late does not land on another entry.
press "Notice/=Maintenance"
release()
find("Notice"):GetComponent("NoticeWindow"):OpenNoticePage(1)
wait(0.5)
expect(text "Notice/Words", "")

tap "Notice/Switch"
wait_for_gone "Notice"
await_poster "EventsWindow"
expect(last(1292), { id = 4, type = 1 })
look "events"
tap "EventsWindow/=Daily wheel"
tap "EventsWindow/Switch"
wait_for_gone "EventsWindow"
wait(0.2)

-- An address chooses no file: pictures with one last segment stay apart, and a record file stays what it is.
local RECORD = "SendChipRecord.json"
in_client(("Hall.FilesUtil.SaveJsonString({ kept = true }, %q)"):format(RECORD))
notices({ picUrl = sandbox.url("/boards/wheel.png?/" .. RECORD) },
        { picUrl = sandbox.url("/boards/friends.png?/" .. RECORD) },
        { textUrl = sandbox.url "/boards/missing.txt" }, { picUrl = "file:///etc/passwd" }, {})
wait(0.2)
tap "Notice/=Notice 2"
wait(0.2)
expect(#fetched "friends.png", 1)
assert(in_client(("return Hall.FilesUtil.GetJsonString(%q)"):format(RECORD)):find "kept")
for _, broken in ipairs { 3, 4, 5 } do
  scroll_to("Notice/=Notice " .. broken)
  tap("Notice/=Notice " .. broken)
  wait(0.2)
  expect({ has_poster "Notice", text "Notice/Words" }, { false, "" })
end

-- An empty board asks for nothing, and fills when notices come.
notices()
tap "Notice/Close"
local asked = #sent(1287)
tap "MainPage/Notices"
wait_for "Notice/Empty"
look "notices-empty"
expect(#sent(1287), asked)
notices { textUrl = sandbox.url "/boards/maintenance.txt" }
wait_for_text_containing("Notice/Words", "every Tuesday")
expect(shown "Notice/Empty", false)
