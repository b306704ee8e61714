-- With the offline switch on, the stand-in in the scene answers: the player alone at seat 0, a batch of fish
-- every 5 s along one path, and each shot paid and answered without a frame on the connection.
local steps = require "games.fishing.jinchan.steps"
local FIRE = steps.FIRE

sign_in_as_guest()
in_client "Hall.GlobalVariable.JinChanTestCode = true"
enter_game "JinChan"
wait_for "JinChanWindow/Seat0/JinChanCannon"
expect(#sent "MSGID_CATCHFISH_JOIN_ROOM_REQ", 0)
expect(text "Seat0/Player/Chips", "8990291100")
expect(count "JinChanWindow/Seat*", 1)

local function batches_of_fish()
  local gids = {}
  for _, fish in ipairs(find_all "Fishes/*_*") do gids[#gids + 1] = tonumber(fish.name:match("_(%d+)$")) end
  return gids
end
wait_until(function() return #batches_of_fish() >= 1 end, "the first batch")
local first = #batches_of_fish()
assert(first >= 1 and first <= 4, "a batch of " .. first)
wait(5.2)
local fish = batches_of_fish()
assert(#fish > first, "no second batch after 5 s")
local unique = {}
for _, gid in ipairs(fish) do
  assert(not unique[gid], "two fish with the gid " .. gid)
  unique[gid] = true
end
shot "jinchan/offline"

-- Each shot is paid from the stand-in's balance.
for n = 1, 3 do
  steps.shoot(700, 500)
  wait_for_text("Seat0/Player/Chips", tostring(8990291100 - n * 100))
end
expect(#sent(FIRE), 0)
in_client "Hall.GlobalVariable.JinChanTestCode = false"
