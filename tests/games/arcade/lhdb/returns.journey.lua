-- The gem drop after a cut and after 3 s in the background while a round's cascade plays: the board the
-- round left is cleared, the chips are the server's, and the next round plays.
local steps = require "games.arcade.lhdb.steps"
local arcade = require "games.arcade.steps"

steps.enter(20000)
for _, way in ipairs { "cut", "background" } do
  local case = "left by " .. way .. " during the cascade"
  steps.start(steps.CASCADE)
  wait(1.5)
  arcade.leave_and_return("Lhdb", "MSGID_LHDB_JOIN_ROOM", way, case)
  wait_until(function() return steps.field "gems" == 0 end, case .. ": the board cleared", 10)
  expect(steps.field "isGaming", false, case)
  steps.expect_chips_of_the_sandbox()
  expect(steps.usable "BottomView/Start", true, case)
  steps.play(steps.still(4))
  steps.expect_chips_of_the_sandbox()
end
