-- The race after a cut and after 3 s in the background, during the race and the result: nothing of the race
-- stays out, the chips are the server's once the next round opens, and it plays. Betting waits for the plate
-- of the own stakes to come back with them.
local steps = require "games.arcade.horse_racing.steps"
local arcade = require "games.arcade.steps"
local JOIN = "MSGID_HORSE_JOIN_ROOM"

steps.enter(20000)
for _, case in ipairs { { "race", "cut" }, { "race", "background" }, { "result", "cut" }, { "result", "background" } } do
  local phase, way = case[1], case[2]
  local why = ("left by %s during the %s"):format(way, phase)
  steps.wait_for_betting()
  steps.chip(50)
  steps.stake(3, 2)
  wait_until(function() return text(steps.area(3, "AllArea")) == "100" end, why .. ": the stakes", 5)
  if phase == "race" then wait_until(function() return shown "RacetrackPanel" end, why, 40) end
  if phase == "result" then steps.wait_for_finish() end
  arcade.leave_and_return("HorseRacing", JOIN, way, why)
  -- The board counts down to the next round, whose betting opens afresh.
  wait_until(function() return (tonumber(steps.seconds_left() or "99") or 99) <= 2 end, why .. ": the next round", 60)
  steps.wait_for_betting()
  expect(shown "RacetrackPanel", false, why .. ": the track")
  expect(text "CurBetText", "0", why .. ": the last round's stakes")
  steps.expect_chips_of_the_sandbox()
end
