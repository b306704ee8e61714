-- The fruit machine after a cut and after 3 s in the background, while the lamps run and during the guess:
-- the machine comes to rest on the server's chips, with nothing of the spin left, and the next spin plays.
local steps = require "games.arcade.fruit_machine.steps"
local arcade = require "games.arcade.steps"
local JOIN = "MSGID_FRUIT_JOIN_ROOM"

steps.enter(20000)
for _, phase in ipairs { "lamps", "guess" } do
  for _, way in ipairs { "cut", "background" } do
    local why = ("left by %s during the %s"):format(way, phase)
    steps.stake(0)
    sandbox.sgju { lamps = { 5 }, prize = 0 }
    tap "SgjUWindow/Start"
    if phase == "lamps" then
      wait_until(function() return steps.field "isGaming" end, why, 10)
    else
      wait_for("ComparePanel/Btn/Big", 45)
    end
    arcade.leave_and_return("Sgju", JOIN, way, why, true)
    wait_until(function()
      if touchable "SgjUWindow/Collect" then tap "SgjUWindow/Collect" end
      return not steps.field "isGaming" and not shown "ComparePanel" and
             field("SgjUWindow/Start", "Button", "interactable")
    end, why .. ": the machine at rest", 45)
    steps.expect_chips_of_the_sandbox()
  end
end
local chips = sandbox.account {}.chips
steps.spin({ 9 }, 0)
steps.wait_for_betting()
steps.expect_chips_of_the_sandbox()
expect(sandbox.account {}.chips ~= chips, true)
