-- World chat, with neighbours who mean no good.
local steps = require "lobby.social.steps"
local toast, look, last = steps.toast, steps.look, steps.last

local function say(line)
  type_into("chatWorld/Input", line)
  tap "chatWorld/Send"
end

local function hear(name, line, kind)
  push("gate", 9004, { szPlayerName = name, szContent = line, type = kind or 1 })
  wait(0.1)
end

local function newest()
  local lowest
  for _, row in ipairs(find_all "chatWorld/Lines/Row*") do
    if not lowest or row.localPosition[2] < lowest.localPosition[2] then lowest = row end
  end
  return text(lowest:Find "Line"), lowest:Find("Face").active
end

sign_in_as_guest()
local me = sandbox.account {}
if #sent(94) == 0 then in_client "Hall.PublicProxy.GetHistroyWorldChatReq()" end
wait(0.1)
tap "MainPage/WorldChat"
wait_for_text_containing("chatWorld/Lines", "Good evening")
-- A line costs chips: the empty input says how many before the first is sent.
local placeholder = "Say something to everyone: 10 chips a line…"
expect(text "chatWorld/Input", placeholder)

for _, nothing in ipairs { "", placeholder } do
  say(nothing)
  toast "write something"
end
say "Hello, hall"
expect(wait_for_sent(9004), { szPlayerName = me.name, szContent = "Hello, hall", type = 0 })
wait(0.2)
expect(newest(), me.name .. ":Hello, hall")
expect(field("chatWorld/Input", "InputField", "text"), "")
look "world-chat"
say "Again"
toast "ten seconds"
expect(field("chatWorld/Input", "InputField", "text"), "Again")
wait(10)

sandbox.account { chips = 9999 }
in_client "Hall.PublicProxy.sendShortDataReq()"
tap "chatWorld/Send"
toast "at least 10 chips"
expect(#sent(9004), 1)

-- Only a whole tag with a known picture is a face; everything else reads as it was written.
for _, case in ipairs {
  { "Ada", "<face=emote_3>", "Ada:", true },
  { "Ada", "look <face=emote_3> here", "Ada:look <face=emote_3> here" },
  { "Ada", "<face=emote_12", "Ada:<face=emote_12" },
  { "Ada", "<face=", "Ada:<face=" },
  { "Ada", "<face=nobody>", "Ada:<face=nobody>" },
  { "[ff0000]Eve[", "-][u]red[00ff00]", "[ff0000]Eve[:-][u]red[00ff00]" },
  { "\xff\xfeEve", "a\xc3\n\n\nb", "\u{fffd}\u{fffd}Eve:a\u{fffd}   b" },
  { ("N"):rep(500), ("W"):rep(20000), ("N"):rep(16) .. "…:" .. ("W"):rep(200) .. "…" },
  -- A character keeps three of its marks, so that no line reaches over the rows beside it.
  { "Z" .. ("\u{301}"):rep(3000), "o" .. ("\u{308}"):rep(3000) .. "k",
    "Z" .. ("\u{301}"):rep(3) .. ":o" .. ("\u{308}"):rep(3) .. "k" },
} do
  hear(case[1], case[2])
  expect({ newest() }, { case[3], case[4] or false })
end
hear("Ada", "for a room", 0)
assert(newest() ~= "Ada:for a room")
look "world-chat-hostile"

-- The list follows new lines only while it is at its end, and opens there.
for line = 1, 20 do hear("Bob", "line " .. line) end
expect(newest(), "Bob:line 20")
drag("chatWorld/Lines/View", 0, -250)
wait(2)
local place = find("chatWorld/Lines/View").localPosition[2]
hear("Bob", "line 21")
expect(find("chatWorld/Lines/View").localPosition[2], place)
tap "chatWorld/Close"
tap "MainPage/WorldChat"
wait(0.2)
expect(newest(), "Bob:line 21")
